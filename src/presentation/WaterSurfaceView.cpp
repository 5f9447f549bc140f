/*
 * Initialize builds a tiled strip of waves and a stretched dark body once, and OnFrame then
 * advances the waves, the sinking copies and their bubbles. PlaySink copies the visible sprites of
 * an object under a new root, which updateSink lowers and fades while it releases bubbles into a
 * second list. An effect that ends destroys its object, and OnFrame then drops the records whose
 * objects are doomed. Initialize has to come before PlaySink, because copying sprites goes through
 * mVisuals.
 */
#include "presentation/WaterSurfaceView.h"

#include "engine/core/Errors.h"
#include "engine/scene/Object.h"
#include "presentation/PrototypeVisuals.h"

namespace Brindax::Gameplay {
namespace {

constexpr Vec2 TOP_CENTRE{0.5f, 1.0f};

constexpr int FRAME_COUNT = 4;
constexpr int FRAME_GUTTER_PIXELS = 2;
// At this height a band has 8 rows, of which 4 remain once the gutter is taken off both edges.
constexpr int LOWEST_SHEET_PIXELS = 32;
constexpr float SURFACE_BAND_HEIGHT = 2.4f;
constexpr float FRAME_DURATION = 0.16f;
constexpr int SURFACE_ORDER = 5;

constexpr float BODY_TOP_DEPTH = 0.9f;
constexpr float LEAST_BODY_HEIGHT = 100.0f;
constexpr Color BODY_COLOR{0.025f, 0.19f, 0.25f, 1.0f};
constexpr int BODY_ORDER = 4;

constexpr float SINK_DELAY = 0.3f;
constexpr float SINK_DURATION = 1.8f;
constexpr float SINK_DEPTH = 2.4f;
/// Lifts a sinking copy over the waves.
constexpr int SINK_ORDER_OFFSET = 8;

constexpr float BUBBLE_INTERVAL = 0.12f;
constexpr float BUBBLE_SWAY = 0.24f;
constexpr float BUBBLE_SWAY_RATE = 29.0f;
constexpr float BUBBLE_START_HEIGHT = 0.1f;
constexpr float BUBBLE_LEAST_START_DEPTH = 0.25f;
constexpr float BUBBLE_RISE_SPEED = 1.2f;
constexpr float BUBBLE_LIFETIME = 2.0f;
constexpr Vec2 BUBBLE_SIZE{0.12f};
constexpr Color BUBBLE_COLOR{0.6f, 0.9f, 0.94f, 0.8f};
constexpr int BUBBLE_ORDER = 20;

// Frames count from the top but pixel rows from the bottom, so frame 0 takes the highest band. On
// a sheet 256 pixels high its edges are 192 and 256, the gutters narrow them to 194 and 254, and
// 60 rows over 2.4 units give 25 pixels per unit. The strip thus keeps its world height at any
// resolution.
SpritePtr cutBand(const TexturePtr& sheet, int frame) {
    const auto edge = [&](int band) { return RoundToInt(float(sheet->Height() * band) / FRAME_COUNT); };
    const int bottom = edge(FRAME_COUNT - 1 - frame) + FRAME_GUTTER_PIXELS;
    const int top = edge(FRAME_COUNT - frame) - FRAME_GUTTER_PIXELS;
    const Rect band = Rect::Between(Vec2(0, bottom), Vec2(sheet->Width(), top));
    return Sprite::Cut(sheet, band, TOP_CENTRE, band.Height / SURFACE_BAND_HEIGHT);
}

} // namespace

void WaterSurfaceView::Initialize(PrototypeVisuals& visuals, float left, float width, float surfaceHeight, float depth,
                                  const TexturePtr& animationSheet) {
    // This check comes before any member is set, so after a failure mSurfaceRenderer is still null
    // and OnFrame does nothing.
    if (!animationSheet || animationSheet->Height() < LOWEST_SHEET_PIXELS) {
        throw ArgumentError("Water requires visuals and four vertically stacked animation frames.");
    }
    // Both creation methods read mSurfaceHeight and mVisuals, so these are set first.
    mSurfaceHeight = surfaceHeight;
    mVisuals = &visuals;
    const float centerX = left + width * 0.5f;
    createAnimationSurface(animationSheet, centerX, width);
    createBody(centerX, {width, std::max(depth, LEAST_BODY_HEIGHT)});
}

void WaterSurfaceView::createAnimationSurface(const TexturePtr& sheet, float centerX, float width) {
    for (int frame = 0; frame < FRAME_COUNT; ++frame) mAnimationFrames.push_back(cutBand(sheet, frame));
    // The pivot is the top edge, so raising it by half the band's height makes the strip straddle
    // the water line, 1.2 units above and 1.2 below.
    mSurfaceRenderer = &mVisuals->CreateSprite(GetObject(), "Comic water animation", mAnimationFrames.front(),
                                               SURFACE_ORDER, {centerX, mSurfaceHeight + SURFACE_BAND_HEIGHT * 0.5f});
    mSurfaceRenderer->SetTiledSize(Vec2(width, SURFACE_BAND_HEIGHT));
}

void WaterSurfaceView::createBody(float centerX, Vec2 size) {
    // At one pixel per unit the object's scale serves directly as the body's size, which counts on
    // the white texture being a single pixel. The top pivot makes the body grow downwards from 0.9
    // below the water line, where the waves, drawn one order higher, hide its upper edge.
    const SpritePtr square = Sprite::Whole(Texture::White(), TOP_CENTRE, 1.0f);
    mBodyRenderer = &mVisuals->CreateSprite(GetObject(), "Solid water body", square, BODY_ORDER,
                                            {centerX, mSurfaceHeight - BODY_TOP_DEPTH});
    mBodyRenderer->SetTint(BODY_COLOR);
    mBodyRenderer->GetObject().SetLocalScale(size);
}

void WaterSurfaceView::PlaySink(const Object& source, Vec2 contact, const SpriteRenderer* animatedPart,
                                const SpriteSheet& animationFrames) {
    SinkEffect effect;
    effect.Root = &GetObject().CreateChild("Sinking visual", contact);
    effect.Start = contact;
    effect.Frames = animationFrames;
    // Without frames the animated part is passed as null, so no renderer matches it and
    // copySprites never calls front() on an empty sheet.
    copySprites(source, source.Position(), animationFrames.empty() ? nullptr : animatedPart, effect);
    mSinks.push_back(std::move(effect));
}

// Flattens the source's tree: each copy becomes a direct child of the effect's root, placed by its
// offset from sourceOrigin. updateSink relies on this, since it fades the root's direct children
// only and expects a SpriteRenderer on each. An object without a visible sprite gets no copy but
// its children are still visited, while an inactive child is skipped with everything below it.
void WaterSurfaceView::copySprites(const Object& source, Vec2 sourceOrigin, const SpriteRenderer* animatedPart,
                                   SinkEffect& effect) {
    const auto* original = source.Find<SpriteRenderer>();
    if (original && original->IsEnabled() && original->GetSprite()) {
        Object& object = effect.Root->CreateChild(source.Name(), source.Position() - sourceOrigin);
        object.SetLocalRotation(source.Rotation());
        object.SetLocalScale(source.Scale());
        auto& copy = mVisuals->AddSprite(object, original->GetSprite(), original->Order() + SINK_ORDER_OFFSET);
        copy.SetTint(original->Tint());
        copy.SetFlipX(original->FlipX());
        copy.SetFlipY(original->FlipY());
        if (original == animatedPart) {
            copy.SetSprite(effect.Frames.front());
            effect.AnimatedRenderer = &copy;
        }
    }
    for (const Object* child : source.Children()) {
        if (child->IsActiveSelf()) copySprites(*child, sourceOrigin, animatedPart, effect);
    }
}

void WaterSurfaceView::ClearEffects() {
    // The lists are what leads to these objects, so they are cleared only after the objects are
    // removed.
    for (const SinkEffect& sink : mSinks) sink.Root->Remove();
    for (const Bubble& bubble : mBubbles) bubble.Root->Remove();
    mSinks.clear();
    mBubbles.clear();
}

void WaterSurfaceView::OnFrame(float deltaTime) {
    if (!mSurfaceRenderer) return;
    animateSurface(deltaTime);

    // The update methods only destroy objects, and the records go after each loop, so neither list
    // shrinks while it is walked. Sinks run first, which gives a bubble released now its first
    // step in the same frame.
    const auto hasEnded = [](const auto& effect) { return effect.Root->IsDoomed(); };
    for (auto sink = mSinks.rbegin(); sink != mSinks.rend(); ++sink) updateSink(*sink, deltaTime);
    std::erase_if(mSinks, hasEnded);
    for (Bubble& bubble : mBubbles) updateBubble(bubble, deltaTime);
    std::erase_if(mBubbles, hasEnded);
}

void WaterSurfaceView::animateSurface(float deltaTime) {
    // The remainder carries over, so the pace does not depend on the frame rate: 0.40 seconds from
    // zero advance two frames and leave 0.08.
    for (mFrameElapsed += deltaTime; mFrameElapsed >= FRAME_DURATION; mFrameElapsed -= FRAME_DURATION) {
        mFrameIndex = (mFrameIndex + 1) % FRAME_COUNT;
        mSurfaceRenderer->SetSprite(mAnimationFrames[mFrameIndex]);
    }
}

void WaterSurfaceView::updateSink(SinkEffect& sink, float deltaTime) {
    sink.Elapsed += deltaTime;
    if (sink.AnimatedRenderer) {
        const int count = static_cast<int>(sink.Frames.size());
        // The frames spread over delay and sinking together, 2.1 seconds, so they already play
        // while the copy still hangs at the surface. With six frames, 1.0 second gives 2.86 and
        // shows frame 2. The minimum below holds the last frame when the time runs over.
        const int frame = static_cast<int>(sink.Elapsed * float(count) / (SINK_DELAY + SINK_DURATION));
        sink.AnimatedRenderer->SetSprite(sink.Frames[std::min(count - 1, frame)]);
    }

    // Progress stays 0 during the delay, and its square makes the copy start slowly and speed up.
    // At 1.2 seconds progress is 0.5, so the copy has sunk 0.6 of its 2.4 units and is half faded.
    const float progress = Clamp01((sink.Elapsed - SINK_DELAY) / SINK_DURATION);
    sink.Root->SetLocalPosition(sink.Start - Vec2(0.0f, SINK_DEPTH * progress * progress));
    for (const Object* copy : sink.Root->Children()) copy->Find<SpriteRenderer>()->SetAlpha(1.0f - progress);

    sink.BubbleTimer -= deltaTime;
    // The timer runs below zero during the delay, so the first bubble comes as soon as sinking
    // starts. It is set anew rather than added to, so a long frame releases one bubble and not a
    // burst.
    if (sink.BubbleTimer <= 0.0f && progress > 0.0f) {
        sink.BubbleTimer = BUBBLE_INTERVAL;
        releaseBubble(sink);
    }
    if (progress >= 1.0f) sink.Root->Destroy();
}

// The bubble hangs on the view's object rather than on the sink's root, so it can outlive the copy
// it came from. Its start is capped at 0.25 below the water line, because updateBubble would end
// one that starts at the surface at once.
void WaterSurfaceView::releaseBubble(const SinkEffect& sink) {
    const Vec2 source = sink.Root->LocalPosition();
    const Vec2 position{source.x + BUBBLE_SWAY * std::sin(BUBBLE_SWAY_RATE * sink.Elapsed),
                        std::min(source.y + BUBBLE_START_HEIGHT, mSurfaceHeight - BUBBLE_LEAST_START_DEPTH)};
    Object& shape = mVisuals->Shape(GetObject(), "Water bubble", position, BUBBLE_SIZE, BUBBLE_COLOR, BUBBLE_ORDER);
    mBubbles.push_back({&shape});
}

void WaterSurfaceView::updateBubble(Bubble& bubble, float deltaTime) const {
    bubble.Age += deltaTime;
    const Vec2 position = bubble.Root->LocalPosition() + Vec2(0.0f, BUBBLE_RISE_SPEED * deltaTime);
    bubble.Root->SetLocalPosition(position);
    // At 1.2 units per second a bubble climbs about 2.4 in its lifetime, so one released deeper
    // vanishes before it reaches the surface.
    if (position.y >= mSurfaceHeight || bubble.Age >= BUBBLE_LIFETIME) bubble.Root->Destroy();
}

} // namespace Brindax::Gameplay
