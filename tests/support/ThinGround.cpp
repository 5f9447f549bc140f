/*
 * Builds a small map by hand, points a camera at its thin pieces, and measures in a rendered
 * picture how much of them is visible. The constructor turns pixel boxes into a world and hands
 * that to the terrain builder. Both measurements then go between screen and map pixels through the
 * same camera, and count a screen pixel as shown when its colour is far enough from the sky.
 */
#include "support/ThinGround.h"

#include "app/WorldLibraryLoader.h"
#include "battle/match/TerrainBuilder.h"
#include "battle/view/BattleCamera.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "support/Driver.h"
#include "worldgen/GeneratedWorld.h"

namespace Brindax::Gameplay {
namespace {

constexpr Color SKY{0.2f, 0.4f, 0.6f};
/// The summed difference of the three channels beyond which a screen pixel shows something.
constexpr int UNLIKE = 24;
// The first row above the ground. The ground's top row is therefore 199, the row of the last
// piece, and the hair stands on it from row 200.
constexpr int SURFACE = 200;
constexpr Vec2i SPECK{530, 240};
/// What the camera looks at.
constexpr RectInt AROUND_PIECES{505, 195, 72, 45};
/// How far to each side of the hair its drawn width is looked for, in map pixels.
constexpr int AROUND_HAIR = 5;

GeneratedWorld thinGround(const RandomWorldLibrary& library) {
    GeneratedWorld world(0);
    world.LandmassTexture = library.LandmassTextures.front();
    const auto set = [&](const RectInt& box) {
        for (int y = box.Y; y < box.Y + box.Height; ++y) {
            for (int x = box.X; x < box.X + box.Width; ++x) {
                world.Solidity[GeneratedWorld::IndexOf(x, y)] = 1;
                world.GroundSolidity[GeneratedWorld::IndexOf(x, y)] = 1;
            }
        }
    };
    set({GeneratedWorld::GROUND_LEFT, GeneratedWorld::BottomVoidHeight,
         GeneratedWorld::GROUND_RIGHT - GeneratedWorld::GROUND_LEFT, SURFACE - GeneratedWorld::BottomVoidHeight});
    // The last piece already lies inside the ground, and setting its pixels again changes nothing.
    for (const ThinGroundStage::Piece& piece : ThinGroundStage::PIECES) set(piece.Pixels);
    set({SPECK.x, SPECK.y, 1, 1});
    return world;
}

// In world units, for a map whose pixel (0, 0) has its corner at the world's origin. The hair at
// 510, 200 of 1 by 24 pixels has its middle at pixel position (510.5, 212).
Vec2 middleOf(const RectInt& pixels) {
    return (Vec2(pixels.X, pixels.Y) + Vec2(pixels.Width, pixels.Height) * 0.5f) / GeneratedWorld::PixelsPerUnit;
}

} // namespace

ThinGroundStage::ThinGroundStage(Driver& driver)
    : mCamera(driver.CreateObject("Camera", middleOf(AROUND_PIECES)).Add<Camera>()) {
    Resources& resources = driver.GetRuntime().GetResources();
    const RandomWorldLibrary library = LoadWorldLibrary(resources);
    BuildTerrain(driver.GetScene(), thinGround(library), library, resources.LoadShader("MaskedArtwork"));
    mCamera.SetHalfHeight(BattleCamera::CLOSEST_ZOOM);
    mCamera.SetClearColor(SKY);
}

float ThinGroundStage::ShareShown(const Image& picture, const RectInt& pixels) const {
    int over = 0;
    int shown = 0;
    for (int y = 0; y < picture.Size.y; ++y) {
        for (int x = 0; x < picture.Size.x; ++x) {
            // Picture rows run against the screen's y, and the half pixels give the centre: in a
            // picture 720 high, row 0 lies at y 719.5.
            const Vec2 world = mCamera.ScreenToWorld({x + 0.5f, picture.Size.y - y - 0.5f});
            const int column = FloorToInt(world.x * GeneratedWorld::PixelsPerUnit);
            const int row = FloorToInt(world.y * GeneratedWorld::PixelsPerUnit);
            if (column < pixels.X || row < pixels.Y || column >= pixels.X + pixels.Width ||
                row >= pixels.Y + pixels.Height) {
                continue;
            }
            ++over;
            shown += !isSky(picture, picture.At(x, y));
        }
    }
    // Pixels outside the view have no screen pixel over them, which counts as nothing shown.
    return over > 0 ? static_cast<float>(shown) / static_cast<float>(over) : 0.0f;
}

float ThinGroundStage::DrawnHairWidth(const Image& picture) const {
    const RectInt& hair = PIECES[0].Pixels;
    const Vec2 middle = middleOf(hair);
    const Vec2 left = mCamera.WorldToScreen(middle - Vec2(AROUND_HAIR, 0.0f) / GeneratedWorld::PixelsPerUnit);
    const Vec2 right = mCamera.WorldToScreen(middle + Vec2(AROUND_HAIR, 0.0f) / GeneratedWorld::PixelsPerUnit);
    const int row = picture.Size.y - 1 - FloorToInt(left.y);
    int shown = 0;
    for (int x = FloorToInt(left.x); x < CeilToInt(right.x); ++x) shown += !isSky(picture, picture.At(x, row));
    // Turns screen pixels back into map pixels: if the ten map pixels span 40 screen pixels and 6
    // of those show, the hair is drawn 1.5 wide.
    return static_cast<float>(shown) * 2.0f * AROUND_HAIR / (right.x - left.x);
}

bool ThinGroundStage::isSky(const Image& picture, Color32 seen) {
    // The top left corner is open sky.
    const Color32 sky = picture.At(0, picture.Size.y - 1);
    return std::abs(seen.R - sky.R) + std::abs(seen.G - sky.G) + std::abs(seen.B - sky.B) <= UNLIKE;
}

} // namespace Brindax::Gameplay
