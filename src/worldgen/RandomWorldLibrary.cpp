/*
 * Checks a library before maps are made from it, and looks up its objects and water. Validation
 * stops at the first broken rule by throwing, which lets the generator pick a background and a
 * weather without checking for them. Each list has its own set of IDs, so an object and a layer
 * may share one. The water list is not part of validation and is checked when it is used.
 */
#include "worldgen/RandomWorldLibrary.h"

#include "engine/core/Errors.h"
#include "engine/core/SeededRandom.h"

#include <set>

namespace Brindax::Gameplay {
namespace {

constexpr int WATER_STREAM = 0x574154;

constexpr std::size_t MIN_OBJECT_IDS = 9;
constexpr int MAX_OBJECT_WIDTH = 80;
constexpr int MAX_OBJECT_HEIGHT = 128;
/// An object needs something solid in this row or above it, which burial cannot hide.
constexpr int FIRST_VISIBLE_ROW = 10;

void require(bool condition, const std::string& message) {
    if (!condition) throw ArgumentError(message);
}

/// The IDs of one list.
class IdSet {
public:
    /// False for an ID that is blank or has been added before.
    bool Add(std::string_view id) { return !IsBlankId(id) && mIds.insert(id).second; }

private:
    // These are views into the library's own strings, so a set must not outlive the list it
    // checks.
    std::set<std::string_view> mIds;
};

// The end row is not included: for a width of 20, rows 10 to 12 cover pixels 200 to 239. The pixel
// count must have been checked before.
bool hasSolidPixel(const WorldObjectArt& art, int firstRow, int endRow) {
    return std::any_of(art.Pixels.begin() + firstRow * art.Width, art.Pixels.begin() + endRow * art.Width,
                       [](Color32 pixel) { return pixel.A >= WorldObjectArt::SOLID_ALPHA; });
}

void validateObjects(std::span<const WorldObjectArt> objects) {
    IdSet ids;
    for (const WorldObjectArt& art : objects) {
        require(ids.Add(art.Id), "Object IDs must be nonempty and unique.");
        // This has to come before the search for solid pixels, which trusts the width and height
        // to match the pixel list.
        require(art.Width >= 1 && art.Width <= MAX_OBJECT_WIDTH && art.Height > FIRST_VISIBLE_ROW &&
                    art.Height <= MAX_OBJECT_HEIGHT && std::ssize(art.Pixels) == art.Width * art.Height,
                "Object " + art.Id + " must have baked pixels sized 1–80 by 11–128.");
        require(hasSolidPixel(art, 0, 1) && hasSolidPixel(art, FIRST_VISIBLE_ROW, art.Height),
                "Object " + art.Id +
                    " must be tightly cropped to its solid base and retain visible pixels above burial depth.");
    }
}

void validateLayers(std::span<const WorldLayerArt> layers) {
    using enum WorldLayerRole;
    const std::string tooFew = "Random generation needs a background and at least one weather overlay.";
    require(layers.size() >= 2, tooFew);
    IdSet ids;
    for (const WorldLayerArt& layer : layers) {
        require(ids.Add(layer.Id) && layer.Sprite && layer.Role >= Background && layer.Role <= Foreground2,
                "Layer entries need unique IDs, sprites and valid roles.");
    }
    // Two layers can still both be backgrounds, so each needed role is counted as well.
    // Foregrounds are optional.
    for (const WorldLayerRole role : {Background, Weather}) {
        require(std::ranges::count(layers, role, &WorldLayerArt::Role) > 0, tooFew);
    }
}

} // namespace

bool IsBlankId(std::string_view id) {
    // An empty ID has no such character either and so counts as blank.
    return id.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

void RandomWorldLibrary::Validate() const {
    require(Objects.size() >= MIN_OBJECT_IDS,
            "Random generation needs at least nine distinct object IDs to place up to 25 items.");
    IdSet textureIds;
    for (const WorldLandmassTextureArt& art : LandmassTextures) {
        require(textureIds.Add(art.Id) && art.Texture, "Landmass textures need unique IDs and valid textures.");
    }
    validateObjects(Objects);
    validateLayers(Layers);
}

const TexturePtr& RandomWorldLibrary::SelectWaterSurface(int seed) const {
    if (WaterSurfaceAnimations.empty()) throw InvalidOperationError("The world library needs a water animation.");
    // The stream is separate from the generator's, so choosing the water takes no draw from the
    // map, and the same seed always gives the same choice from the same list.
    return SeededRandom(seed ^ WATER_STREAM).Pick(WaterSurfaceAnimations);
}

const WorldObjectArt& RandomWorldLibrary::ObjectWithId(std::string_view id) const {
    const auto found = std::ranges::find(Objects, id, &WorldObjectArt::Id);
    if (found == Objects.end()) throw ArgumentError("The world library has no object " + std::string(id) + ".", "id");
    // The reference points into the list and lasts only until that list is changed or destroyed.
    return *found;
}

} // namespace Brindax::Gameplay
