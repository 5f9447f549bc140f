#pragma once

#include "Gameplay.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Brindax::Engine {
class SpriteRenderer;
} // namespace Brindax::Engine

namespace Brindax::Gameplay {

class PrototypeVisuals;

/// The water below the landscape: a strip of waves, the dark body under it, and whatever is sinking in it. Its object
/// must stand at the world's origin, unturned and unscaled.
class WaterSurfaceView final : public Component {
public:
    /// `animationSheet` holds four frames from the top down. Fails with an `ArgumentError`, and builds nothing, when it
    /// is missing or too low for that.
    void Initialize(PrototypeVisuals& visuals, float left, float width, float surfaceHeight, float depth,
                    const TexturePtr& animationSheet);

    /// The world height of the water line.
    float SurfaceHeight() const { return mSurfaceHeight; }

    /// Sinks a copy of the sprites that `source` and its descendants show, from `contact`. The copy of `animatedPart`
    /// plays `animationFrames` on the way down. The source is left as it is, for the caller to hide or destroy.
    void PlaySink(const Object& source, Vec2 contact, const SpriteRenderer* animatedPart = nullptr,
                  const SpriteSheet& animationFrames = {});
    /// Removes every sinking copy and bubble.
    void ClearEffects();

    const SpriteRenderer* BodyRenderer() const { return mBodyRenderer; }
    const SpriteRenderer* SurfaceRenderer() const { return mSurfaceRenderer; }
    int CurrentFrameIndex() const { return mFrameIndex; }
    int ActiveSinkCount() const { return static_cast<int>(mSinks.size()); }
    int BubbleCount() const { return static_cast<int>(mBubbles.size()); }

private:
    struct SinkEffect {
        Object* Root = nullptr;
        Vec2 Start{0.0f};
        float Elapsed = 0.0f;
        float BubbleTimer = 0.0f;
        SpriteRenderer* AnimatedRenderer = nullptr;
        SpriteSheet Frames;
    };

    struct Bubble {
        Object* Root = nullptr;
        float Age = 0.0f;
    };

    void OnFrame(float deltaTime) override;

    void createAnimationSurface(const TexturePtr& sheet, float centerX, float width);
    void createBody(float centerX, Vec2 size);
    void animateSurface(float deltaTime);
    void copySprites(const Object& source, Vec2 sourceOrigin, const SpriteRenderer* animatedPart, SinkEffect& effect);
    void updateSink(SinkEffect& sink, float deltaTime);
    void releaseBubble(const SinkEffect& sink);
    void updateBubble(Bubble& bubble, float deltaTime) const;

    std::vector<SinkEffect> mSinks;
    std::vector<Bubble> mBubbles;
    Ref<PrototypeVisuals> mVisuals;
    SpriteSheet mAnimationFrames;
    SpriteRenderer* mBodyRenderer = nullptr;
    SpriteRenderer* mSurfaceRenderer = nullptr;
    float mFrameElapsed = 0.0f;
    int mFrameIndex = 0;
    float mSurfaceHeight = 0.0f;
};

} // namespace Brindax::Gameplay
