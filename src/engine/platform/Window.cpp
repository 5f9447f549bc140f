#include "engine/platform/Window.h"

#include "engine/core/Errors.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <memory>
#include <utility>

namespace Brindax::Engine {

namespace {

constexpr const char* OFF_SCREEN_DRIVER = "offscreen";

// Without a display SDL falls back on a driver that shows nothing, which only the player may ask for.
bool hasFallenBackOffScreen() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == OFF_SCREEN_DRIVER || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// Where no Wayland display can be found, SDL looks for one all the same, and the Wayland library complains on the
// console beside the one line that says that there is no display. There, only X11 is tried.
void skipUnreachableWayland() {
#if defined(__linux__) && !defined(__ANDROID__)
    const bool reachable =
        std::getenv("WAYLAND_DISPLAY") || std::getenv("WAYLAND_SOCKET") || std::getenv("XDG_RUNTIME_DIR");
    if (!reachable && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
#endif
}

// The OpenGL driver frees its memory only in part when it is unloaded, at the latest as the program ends, so the
// libraries that it brought in stay loaded until then, whoever lets go of them.
void keepLoadedLibrariesLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            if (*library->dlpi_name) dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

} // namespace

Window::Window(Kind kind, const std::string& title, Vec2i size) : mKind(kind), mTitle(title) {
    if (kind == Kind::OnScreen) skipUnreachableWayland();
    if (kind == Kind::OffScreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, OFF_SCREEN_DRIVER, SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || hasFallenBackOffScreen())
        fail("There is no display to open a window on");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    createSurface(size);
    if (mWindow) mContext = SDL_GL_CreateContext(mWindow);
    if (!mContext) fail(std::string("OpenGL ES 3 is not available: ") + SDL_GetError());
    keepLoadedLibrariesLoaded();
}

Window::~Window() {
    close();
}

Vec2i Window::PixelSize() const {
    Vec2i size;
    SDL_GL_GetDrawableSize(mWindow, &size.x, &size.y);
    return size;
}

void Window::MakeCurrent() {
    SDL_GL_MakeCurrent(mWindow, mContext);
}

void Window::Resize(Vec2i size) {
    if (size == PixelSize()) return;
    // An off-screen surface keeps the size that it was made with.
    const std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> previous(mWindow, SDL_DestroyWindow);
    createSurface(size);
    if (!mWindow) throw InvalidOperationError(std::string("The drawing surface cannot be resized: ") + SDL_GetError());
    MakeCurrent();
}

void Window::createSurface(Vec2i size) {
    const Uint32 flags = mKind == Kind::OnScreen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    mWindow = SDL_CreateWindow(mTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | flags);
}

void Window::fail(const std::string& what) {
    close();
    throw InvalidOperationError(what + ".");
}

void Window::close() {
    if (mContext) SDL_GL_DeleteContext(mContext);
    if (mWindow) SDL_DestroyWindow(mWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string ResourceFolderBesideProgram() {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), SDL_free);
    return std::string(folder ? folder.get() : "") + "resources";
}

} // namespace Brindax::Engine
