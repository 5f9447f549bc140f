/*
 * Starts the platform and the runtime, then runs the game from the home scene; an exception that
 * ends it is printed and becomes a failing exit code.
 */
#include "app/Scenes.h"
#include "engine/Runtime.h"
#include "engine/platform/SdlPlatform.h"

#include <cstdio>
#include <cstdlib>

int main() {
    using namespace Brindax::Gameplay;
    try {
        SdlPlatform platform(
            {.Title = "Thudmarsh!", .Organisation = "Brindax", .Application = "Thudmarsh", .Icon = "UI/window-icon"});
        Runtime runtime(platform, Runtime::FailurePolicy::LogAndContinue);
        // Must come before LoadScene, which is given only a scene's name.
        RegisterScenes(runtime);
        runtime.LoadScene(HOME_SCENE);
        runtime.Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "Thudmarsh! cannot run: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
