#pragma once

#include "engine/core/Math.h"

#include <string>

struct SDL_Window;

namespace Brindax::Engine {

/// A drawing surface with a current OpenGL ES 3 context.
class Window {
public:
    enum class Kind { OnScreen, OffScreen };

    /// Fails with one plain sentence when there is no display, or no OpenGL ES 3.
    Window(Kind kind, const std::string& title, Vec2i size);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    SDL_Window* Handle() const { return mWindow; }
    Vec2i PixelSize() const;
    void MakeCurrent();
    /// For an off-screen surface. The context and all that it holds stay.
    void Resize(Vec2i size);

private:
    void createSurface(Vec2i size);
    [[noreturn]] void fail(const std::string& what);
    void close();

    Kind mKind;
    std::string mTitle;
    SDL_Window* mWindow = nullptr;
    void* mContext = nullptr;
};

/// The folder "resources" beside the running program.
std::string ResourceFolderBesideProgram();

} // namespace Brindax::Engine
