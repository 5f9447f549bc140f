#include "app/Scenes.h"

#include "app/WorldLibraryLoader.h"
#include "battle/RandomWorldPreview.h"
#include "engine/Runtime.h"
#include "engine/core/Errors.h"
#include "engine/platform/HeapReserve.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiDocument.h"
#include "frontend/MainMenu.h"
#include "presentation/SheetCuts.h"

namespace Brindax::Gameplay {

namespace {

StyleSheetPtr requireStyleSheet(Resources& resources, const std::string& path) {
    StyleSheetPtr sheet = StyleSheet::Load(resources, path);
    if (!sheet) throw InvalidOperationError("Missing style sheet: " + resources.FileOf(path + ".css"));
    return sheet;
}

/// Loaded with the first home screen, and kept for every battle.
struct ShippedLibrary {
    explicit ShippedLibrary(Runtime& runtime) : Library(LoadWorldLibrary(runtime.GetResources())) {}

    RandomWorldLibrary Library;
};

/// A battle's start touches about 20 MB that the menu has not used. Its largest buffers, a map's grids of colours,
/// are under 3 MB; the fighters' sheets, decoded in the background, are larger and are not kept.
struct BattleHeap : HeapReserve {
    BattleHeap() : HeapReserve(std::size_t{24} << 20, std::size_t{3} << 20) {}
};

void buildHome(Scene& scene) {
    Resources& resources = scene.GetRuntime().GetResources();
    // What would hold up the first battle's first frame is made ready with the menu: the battle's memory, the
    // fighters' sheets and the sounds in the background, the world library here.
    scene.GetRuntime().Persistent<BattleHeap>();
    for (const Cuts::Sheet* sheet : Cuts::HAND_LAID_SHEETS) resources.KeepPixels(sheet->Path);
    resources.PreloadSounds();
    Object& menu = scene.CreateObject("Main menu");
    menu.Add<UiDocument>();
    menu.Add<MainMenu>(requireStyleSheet(resources, "UI/MainMenu"), resources.LoadTexture("UI/home-artwork"));
    scene.GetRuntime().Persistent<ShippedLibrary>();
}

void buildBattle(Scene& scene) {
    Runtime& runtime = scene.GetRuntime();
    Object& battle = scene.CreateObject("Battle");
    battle.Add<UiDocument>();
    battle.Add<RandomWorldPreview>(battle, runtime.Persistent<ShippedLibrary>().Library,
                                   runtime.GetResources().LoadShader("MaskedArtwork"));
}

} // namespace

void RegisterScenes(Runtime& runtime) {
    runtime.RegisterScene(HOME_SCENE, buildHome);
    runtime.RegisterScene(BATTLE_SCENE, buildBattle);
}

} // namespace Brindax::Gameplay
