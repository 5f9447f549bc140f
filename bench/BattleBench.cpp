#include "ReadyBattle.h"

#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiDocument.h"
#include "presentation/SceneNames.h"
#include "support/Driver.h"

#include <benchmark/benchmark.h>

namespace Brindax::Gameplay {
namespace {

constexpr Vec2i SCREEN{1280, 720};

class Battle : public ReadyBattle {
public:
    /// The first frame that a battle draws puts every picture on the graphics device, which takes as long as fifty
    /// frames after it. That frame is drawn here, before any timing.
    Battle() { Frame(); }

    /// Simulates, draws and waits until the frame has really been drawn.
    void Frame() {
        GetRuntime().Update();
        GetRuntime().Draw();
        GetRuntime().GetRenderer().Finish();
    }
};

/// While aiming, at the default zoom.
void BM_BattleFrameAiming(benchmark::State& state) {
    Battle battle;
    for (auto _ : state) battle.Frame();
}
BENCHMARK(BM_BattleFrameAiming)->Unit(benchmark::kMillisecond);

/// The whole map and the backdrop around it, with a missile and its smoke in the air.
void BM_BattleFrameWholeMapInFlight(benchmark::State& state) {
    Battle battle;
    battle.Preview().Aim().SetAimAngle(80.0f);
    battle.Preview().Aim().SetPowerPercent(100.0f);
    battle.PressKey(Key::Space);
    battle.RunSeconds(0.5);
    for (auto _ : state) {
        battle.Preview().View().Fit();
        battle.Frame();
    }
}
BENCHMARK(BM_BattleFrameWholeMapInFlight)->Unit(benchmark::kMillisecond);

/// The parts of a battle frame, drawn one at a time; `Clear` draws nothing but the empty screen.
enum class Pass { Clear, Skyline, Landmass, Objects, Water, Weather, Rest, Hud };

Pass passOf(const Object& object) {
    for (const Object* part = &object; part; part = part->Parent()) {
        const std::string& name = part->Name();
        if (name == "Battle skyline") return Pass::Skyline;
        if (name == "Destructible landmass texture") return Pass::Landmass;
        if (name == "Detailed destructible artwork") return Pass::Objects;
        if (name == "Choppy water") return Pass::Water;
        if (name.starts_with("Weather overlay")) return Pass::Weather;
    }
    return Pass::Rest;
}

/// While aiming at the default zoom, one pass alone. The time counts every thread, the rasteriser's too, which the
/// machine's other work disturbs less than the time on the clock.
void BM_BattlePass(benchmark::State& state) {
    const auto pass = static_cast<Pass>(state.range(0));
    Battle battle;
    for (Component* component : battle.GetScene().Components()) {
        if (dynamic_cast<Drawable*>(component))
            component->SetEnabled(component->IsActiveAndEnabled() && passOf(component->GetObject()) == pass);
    }
    Renderer& renderer = battle.GetRuntime().GetRenderer();
    UiDocument* const hud = pass == Pass::Hud ? battle.GetRuntime().GetDocument() : nullptr;
    for (auto _ : state) {
        renderer.DrawWorld(battle.GetScene(), SCREEN);
        if (hud) renderer.DrawOverlay([&](Canvas& canvas) { hud->Paint(canvas); });
        renderer.Finish();
    }
}
BENCHMARK(BM_BattlePass)
    ->ArgName("pass")
    ->DenseRange(0, static_cast<int>(Pass::Hud))
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

/// From the release of the finger on Play Random Battle until the battle's first frame has been drawn.
void BM_PlayRandomBattleToFirstFrame(benchmark::State& state) {
    Driver game;
    game.SetScreen(SCREEN);
    int seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        game.GetPlatform().SetUtcTicks(++seed);
        game.Start(HOME_SCENE);
        game.Tap("multiplayer");
        game.Tap("local");
        game.Press("preview-random");
        state.ResumeTiming();

        game.Release();
        game.GetRuntime().Draw();
        game.GetRuntime().GetRenderer().Finish();
    }
}
BENCHMARK(BM_PlayRandomBattleToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
} // namespace Brindax::Gameplay
