#include "engine/platform/Background.h"

#include <SDL_thread.h>

namespace Brindax::Engine {

void ReleaseThreadState() {
    SDL_TLSCleanup();
}

} // namespace Brindax::Engine
