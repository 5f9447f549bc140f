#include "bake/RecipeBook.h"
#include "bake/weapons/WeaponRigs.h"
#include "presentation/WeaponSheetCuts.h"

namespace Brindax::Bake {
namespace {

/// A frame of a weapon's sheet drawn close up in a square of its own, so that it reads as a small icon: the frame's
/// pivot lands at `pivot` of the square, which spans `unitsWide`.
std::function<Image()> SquareIcon(RecipeBook::FrameDrawing draw, int frame, Cuts::Fraction pivot, float unitsWide) {
    return [draw = std::move(draw), frame, pivot, unitsWide] {
        constexpr Cuts::SheetSize SIZE{160, 160};
        Image icon(SIZE);
        Canvas canvas(icon, Cuts::WholePicture(SIZE, pivot, unitsWide));
        draw(canvas, frame);
        return icon;
    };
}

} // namespace

void AddWeaponRecipes(RecipeBook& book) {
    // About 128 pixels to the unit serve the closest zoom. The pineapple has more, for its magnified burst.
    book.AddSheet(Cuts::PINEAPPLE, {1760, 690}, DrawPineappleFrame);
    book.AddSheet(Cuts::TOAD_HOP, {1086, 362}, DrawToadFrame);
    book.AddPicture("Weapons/splode-toad-icon", SquareIcon(DrawToadFrame, 0, {0.48f, 0.4f}, 0.82f));
    book.AddSheet(Cuts::PIMP_HAND, {720, 480}, DrawSlapFrame);
    book.AddSheet(Cuts::PENGUIN, {768, 436}, DrawPenguinFrame);
    book.AddSheet(Cuts::PENGUIN_FOAM, {640, 640}, DrawFoamFrame);
    book.AddSheet(Cuts::ASSASSIN, {976, 424}, DrawAssassinFrame);
    book.AddSheet(Cuts::ASSASSIN_EFFECTS, {600, 400}, DrawAssassinEffect);
    book.AddSheet(Cuts::FAT_CHANCE_CLOUD, {1000, 1000}, [](Canvas& canvas, int) { DrawMushroomCloud(canvas); });
}

} // namespace Brindax::Bake
