/*
 * Times whole frames of a still field of sprites, with 100 and with 1000 of them. The crowd is
 * built once, before the loop, and nothing in it moves, so each pass repeats the same drawing. A
 * pass ends only when the renderer has finished.
 */
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "support/TestEngine.h"

#include <benchmark/benchmark.h>

namespace Brindax::Gameplay {
namespace {

/// A screen of 1280 by 720 pixels over a battlefield of sprites: frames of two sheets and plain tinted boxes, in ten
/// sorting orders, so that the batches change texture often.
class Crowd : public TestEngine {
public:
    explicit Crowd(int count) {
        GetPlatform().SetScreenSize({1280, 720});
        CreateObject("Camera", {33.75f, 20.0f}).Add<Camera>().SetHalfHeight(20.0f);
        Resources& resources = GetRuntime().GetResources();
        const SpritePtr pictures[] = {resources.LoadSprite("Characters/slug-animation"),
                                      resources.LoadSprite("Characters/grub-animation"),
                                      Sprite::Whole(Texture::White(), Vec2(0.5f), 4.0f)};
        for (int i = 0; i < count; ++i) {
            // Neither factor shares a divisor with its modulus, so the places spread evenly
            // without dice. Sprite 20 gets 740 % 675 = 65, hence x = 6.5, and 1060 % 400 = 260,
            // hence y = 26.0.
            const Vec2 position{static_cast<float>(i * 37 % 675) / 10.0f, static_cast<float>(i * 53 % 400) / 10.0f};
            Object& object = CreateObject("Sprite", position);
            object.SetLocalScale(Vec2(0.25f));
            object.SetLocalRotation(static_cast<float>(i % 12) * 30.0f);
            // Order 0 holds sprites 0, 10, 20 and so on, with pictures 0, 1, 2: neighbours within
            // an order never share one.
            auto& sprite = object.Add<SpriteRenderer>(pictures[i % 3], i % 10);
            sprite.SetTint({1.0f, 0.5f + static_cast<float>(i % 2) * 0.5f, 1.0f, 0.9f});
            sprite.SetFlipX(i % 4 == 0);
        }
    }
};

void DrawSprites(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    Runtime& runtime = crowd.GetRuntime();
    for (auto _ : state) {
        runtime.Draw();
        runtime.GetRenderer().Finish();
    }
    // Counts sprites, not frames, so that the rates of both sizes compare.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(DrawSprites)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Brindax::Gameplay
