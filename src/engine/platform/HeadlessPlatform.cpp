/*
 * Hands out queued input one batch per poll, and puts off creating a window until the first
 * drawing, so that runs which never draw need none.
 */
#include "engine/platform/HeadlessPlatform.h"

#include "engine/audio/SoundOutput.h"
#include "engine/platform/Window.h"

namespace Brindax::Engine {

HeadlessPlatform::HeadlessPlatform(const std::filesystem::path& preferenceFile)
    : mResourceFolder(ResourceFolderBesideProgram()), mPreferences(preferenceFile, *this),
      mSoundOutput(std::make_unique<SoundOutput>()) {}

HeadlessPlatform::~HeadlessPlatform() = default;

void HeadlessPlatform::SetScreenSize(Vec2i size) {
    mScreen = {size, Rect::Between(Vec2(0.0f), Vec2(size))};
}

std::span<const InputEvent> HeadlessPlatform::PollEvents() {
    // Events sent while the returned batch is being read join the other list. The span holds until
    // the next poll.
    mPolled.swap(mQueued);
    mQueued.clear();
    return mPolled;
}

void HeadlessPlatform::BeginDrawing() {
    if (!mWindow) mWindow = std::make_unique<Window>(Window::Kind::OffScreen, "", mScreen.Size);
    mWindow->Resize(mScreen.Size);
    mWindow->MakeCurrent();
}

} // namespace Brindax::Engine
