#pragma once

#include "engine/render/Fonts.h"
#include "engine/render/Image.h"

#include <functional>

namespace Brindax::Engine {

class Canvas;
class Drawable;
class Resources;
class Scene;

/// Draws frames. Everything but `GetFonts` needs the platform's drawing context to be current; the first `DrawWorld`
/// is the first to touch it. What the renderer puts on the graphics device goes with that context.
class Renderer {
public:
    explicit Renderer(Resources& resources);
    ~Renderer();

    Fonts& GetFonts() { return mFonts; }

    /// Begins a frame: clears the screen and draws what the scene's camera sees, if it has one.
    void DrawWorld(const Scene& scene, Vec2i screenSize);
    /// Lets `paint` draw over the frame.
    void DrawOverlay(const std::function<void(Canvas&)>& paint);

    /// Waits until the frame has really been drawn.
    void Finish();
    /// The frame as it stands, opaque. Like every image it has row 0 at the bottom.
    Image ReadBack();

private:
    struct Pipeline;

    Pipeline& pipeline();

    Resources& mResources;
    Fonts mFonts;
    std::unique_ptr<Pipeline> mPipeline;
    std::vector<const Drawable*> mQueue;
};

} // namespace Brindax::Engine
