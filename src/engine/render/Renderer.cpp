/*
 * Draws a frame in two steps over one shared pipeline of device, batch and glyph atlas. DrawWorld
 * must come first, since it begins the frame and gives the device the screen size that DrawOverlay
 * reads back. Both set a view, let others fill the batch, and flush it before they return.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Batch.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Drawable.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/WorldPass.h"
#include "engine/render/device/Device.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"

namespace Brindax::Engine {

namespace {

constexpr Color EMPTY_SCREEN{0.0f, 0.0f, 0.0f, 1.0f};

} // namespace

/// Everything that needs the drawing context.
struct Renderer::Pipeline {
    Pipeline(Fonts& fonts, Log& log) : Output(log), Triangles(Output), Glyphs(fonts, Triangles) {}

    // The order matters: the batch is built on the device and the atlas on the batch.
    Device Output;
    Batch Triangles;
    GlyphAtlas Glyphs;
};

Renderer::Renderer(Resources& resources) : mResources(resources), mFonts(resources) {}

Renderer::~Renderer() = default;

void Renderer::DrawWorld(const Scene& scene, Vec2i screenSize) {
    auto& [output, triangles, glyphs] = pipeline();
    const Camera* camera = scene.Find<Camera>();
    output.BeginFrame(screenSize, camera ? camera->ClearColor() : EMPTY_SCREEN);
    if (!camera) return;

    mQueue.clear();
    for (const Component* component : scene.Components()) {
        const auto* drawable = dynamic_cast<const Drawable*>(component);
        if (drawable && drawable->IsActiveAndEnabled()) mQueue.push_back(drawable);
    }
    // Stable, so drawables of equal order keep the order in which the scene lists them.
    std::ranges::stable_sort(mQueue, {}, &Drawable::Order);

    const Rect view = camera->ViewRect();
    output.SetView(view);
    const WorldPass pass{triangles, glyphs, view, view.Height / static_cast<float>(screenSize.y)};
    for (const Drawable* drawable : mQueue) drawable->draw(pass);
    triangles.Flush();
}

void Renderer::DrawOverlay(const std::function<void(Canvas&)>& paint) {
    auto& [output, triangles, glyphs] = pipeline();
    const Vec2 size(output.ScreenSize());
    // The negative height makes y grow downwards: on a screen 600 pixels high, y = 0 is the top
    // edge and y = 600 the bottom.
    output.SetView({0.0f, size.y, size.x, -size.y});
    Canvas canvas(triangles, glyphs, output.ScreenSize());
    paint(canvas);
    triangles.Flush();
}

void Renderer::Finish() {
    pipeline().Output.Finish();
}

Image Renderer::ReadBack() {
    return pipeline().Output.ReadBack();
}

Renderer::Pipeline& Renderer::pipeline() {
    if (!mPipeline) mPipeline = std::make_unique<Pipeline>(mFonts, mResources.GetLog());
    return *mPipeline;
}

} // namespace Brindax::Engine
