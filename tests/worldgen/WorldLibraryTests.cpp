/*
 * Tests which world libraries can make a map, how the water is chosen and how the shipped listing
 * loads. The first tests build a minimal valid library in memory and spoil a part of it, so that
 * the error can be put down to that part. The ShippedListing tests edit the text of the real
 * listing inside the engine's resources and load it again, which also covers the file name and
 * entry that the loader puts before a message.
 */
#include "app/WorldLibraryLoader.h"
#include "engine/core/Errors.h"
#include "engine/core/SeededRandom.h"
#include "engine/resources/Resources.h"
#include "support/TestEngine.h"
#include "worldgen/RandomWorldGenerator.h"

#include <gmock/gmock.h>

namespace Brindax::Gameplay {
namespace {

using enum WorldLayerRole;

constexpr Color32 SOLID{90, 60, 40, 255};

/// Solid in the rows from `firstRow` up to, but not including, `endRow`.
WorldObjectArt artOf(std::string id, int width = 8, int height = 12, int firstRow = 0, int endRow = 12) {
    WorldObjectArt art{.Id = std::move(id), .Width = width, .Height = height};
    art.Pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Row 0 is the base: art with an empty row 0 is refused as floating, while empty rows at the
    // top are allowed. The min keeps short art within its pixels, so a height of 10 fills rows 0
    // to 9 although endRow is 12.
    for (int y = firstRow; y < std::min(endRow, height); ++y) {
        std::fill_n(art.Pixels.begin() + y * width, width, SOLID);
    }
    return art;
}

WorldLayerArt layerOf(std::string id, WorldLayerRole role) {
    return {std::move(id), Sprite::Whole(Texture::White(), Vec2(0.5f), 1.0f), role};
}

/// The smallest library that can make a map.
RandomWorldLibrary smallestLibrary() {
    RandomWorldLibrary library;
    for (int i = 0; i < 9; ++i) library.Objects.push_back(artOf("object " + std::to_string(i)));
    library.Layers = {layerOf("sky", Background), layerOf("rain", Weather)};
    return library;
}

TEST(WorldLibrary, NamesTheFirstReasonWhyItCannotMakeAMap) {
    const std::string nineObjects =
        "Random generation needs at least nine distinct object IDs to place up to 25 items.";
    const std::string textures = "Landmass textures need unique IDs and valid textures.";
    const std::string ids = "Object IDs must be nonempty and unique.";
    // Covers a missing layer as well as two backgrounds without weather: the roles matter, not
    // just the number of layers.
    const std::string twoLayers = "Random generation needs a background and at least one weather overlay.";
    const std::string layers = "Layer entries need unique IDs, sprites and valid roles.";
    const auto sized = [](const std::string& id) {
        return "Object " + id + " must have baked pixels sized 1–80 by 11–128.";
    };
    const auto cropped = [](const std::string& id) {
        return "Object " + id +
               " must be tightly cropped to its solid base and retain visible pixels above burial depth.";
    };
    // The sizes sit just past the limits: 81 wide against 80, 10 tall against 11, and 95 pixels
    // where 8 by 12 needs 96. "Floating" fills rows 1 to 12 and lacks its base row; "flat" fills
    // rows 0 to 9, which all lie within the burial depth.
    const struct {
        const char* Case;
        std::function<void(RandomWorldLibrary&)> Break;
        std::string Message;
    } cases[] = {
        {"eight objects, and no layers either",
         [](auto& l) {
             // Breaks two rules at once; the message expected shows that objects are checked
             // before layers.
             l.Objects.pop_back();
             l.Layers.clear();
         },
         nineObjects},
        {"a texture without a picture",
         [](auto& l) {
             l.LandmassTextures = {{"peat", nullptr}};
         },
         textures},
        {"two textures of one ID",
         [](auto& l) {
             l.LandmassTextures = {{"peat", Texture::White()}, {"peat", Texture::White()}};
         },
         textures},
        {"a blank ID", [](auto& l) { l.Objects[3].Id = " \t"; }, ids},
        {"two objects of one ID", [](auto& l) { l.Objects[3].Id = l.Objects[1].Id; }, ids},
        {"too wide", [](auto& l) { l.Objects[2] = artOf("wide", 81); }, sized("wide")},
        {"too short", [](auto& l) { l.Objects[2] = artOf("short", 8, 10); }, sized("short")},
        {"too few pixels", [](auto& l) { l.Objects[2].Pixels.pop_back(); }, sized("object 2")},
        {"floating", [](auto& l) { l.Objects[2] = artOf("floating", 8, 14, 1, 13); }, cropped("floating")},
        {"all buried", [](auto& l) { l.Objects[2] = artOf("flat", 8, 14, 0, 10); }, cropped("flat")},
        {"one layer", [](auto& l) { l.Layers.pop_back(); }, twoLayers},
        {"a role that does not exist",
         [](auto& l) { l.Layers.insert(l.Layers.begin(), layerOf("odd", static_cast<WorldLayerRole>(4))); }, layers},
        {"a layer without a sprite", [](auto& l) { l.Layers[1].Sprite = nullptr; }, layers},
        {"two layers of one ID", [](auto& l) { l.Layers.push_back(layerOf("sky", Foreground1)); }, layers},
        {"no weather", [](auto& l) { l.Layers[1].Role = Background; }, twoLayers},
    };
    for (const auto& test : cases) {
        RandomWorldLibrary library = smallestLibrary();
        test.Break(library);
        EXPECT_THAT([&] { library.Validate(); }, testing::ThrowsMessage<ArgumentError>(testing::StrEq(test.Message)))
            << test.Case;
    }
    RandomWorldLibrary broken = smallestLibrary();
    broken.Layers.clear();
    // The generator has to refuse a bad library by itself, without a call to Validate beforehand.
    EXPECT_THAT([&] { RandomWorldGenerator::Generate(broken, 1); },
                testing::ThrowsMessage<ArgumentError>(testing::StrEq(twoLayers)));
}

TEST(WorldLibrary, AcceptsWhatOnlyLooksAlike) {
    RandomWorldLibrary library = smallestLibrary();
    // IDs are compared as written, so a leading space makes a different ID.
    library.Objects[1].Id = " object 0";
    // IDs must be unique among objects and among layers, but not across the two.
    library.Layers[0].Id = library.Objects[0].Id;
    // The largest size allowed, with rows 0 to 10 filled. Row 10 is the first above the burial
    // depth, so it alone is enough, and the 117 empty rows on top do no harm.
    library.Objects[2] = artOf("tall", 80, 128, 0, 11);
    library.LandmassTextures.clear();
    EXPECT_NO_THROW(library.Validate());
}

TEST(WorldLibrary, ChoosesTheWaterFromItsOwnStream) {
    RandomWorldLibrary library = smallestLibrary();
    // Validate accepts a library without water animations, so one that passes it can still be
    // refused here.
    EXPECT_THAT([&] { library.SelectWaterSurface(5); }, testing::ThrowsMessage<InvalidOperationError>(testing::StrEq(
                                                            "The world library needs a water animation.")));
    library.WaterSurfaceAnimations = {Texture::White()};
    for (const int seed : {0, -1, 77}) EXPECT_EQ(library.SelectWaterSurface(seed), Texture::White());

    for (int i = 0; i < 2; ++i) {
        library.WaterSurfaceAnimations.push_back(
            Texture::FromImage("water", Image::Filled({1, 1}), TextureFilter::Point));
    }
    for (const int seed : {0, 1123, -7, 2147483647}) {
        // Mixing the seed with a constant gives the water a different stream from one started with
        // the plain seed. The formula is spelt out again, so a change of constant or draw in the
        // library, which would give existing seeds other water, fails here.
        const int expected = SeededRandom(seed ^ 0x574154).Next(3);
        EXPECT_EQ(library.SelectWaterSurface(seed), library.WaterSurfaceAnimations[static_cast<std::size_t>(expected)]);
    }
}

class ShippedListing : public testing::Test, protected TestEngine {
protected:
    Resources& resources() { return GetRuntime().GetResources(); }

    /// The shipped listing, with `from` replaced by `to` once.
    void replace(std::string_view from, std::string_view to) {
        std::string listing = *resources().LoadText(WORLD_LIBRARY_LISTING);
        const std::size_t at = listing.find(from);
        // Without this check, a text that has gone from the listing would leave the case with
        // nothing to replace.
        ASSERT_NE(at, std::string::npos) << from;
        resources().ReplaceText(WORLD_LIBRARY_LISTING, listing.replace(at, from.size(), to));
    }
};

TEST_F(ShippedListing, LoadsALibraryThatMakesMaps) {
    const RandomWorldLibrary library = LoadWorldLibrary(resources());
    // Lower bounds let the listing gain objects and textures; the counts of water animations and
    // weather layers are exact and must change with it.
    EXPECT_GE(library.Objects.size(), 18u);
    EXPECT_GE(library.LandmassTextures.size(), 5u);
    EXPECT_EQ(library.WaterSurfaceAnimations.size(), 3u);
    EXPECT_EQ(std::ranges::count(library.Layers, Weather, &WorldLayerArt::Role), 4);
    EXPECT_TRUE(library.GrassFringeTexture);
    for (const WorldObjectArt& art : library.Objects) {
        EXPECT_TRUE(art.SourceTexture) << art.Id;
        EXPECT_EQ(std::ssize(art.Pixels), art.Width * art.Height) << art.Id;
    }
}

TEST_F(ShippedListing, NamesTheFileAndTheEntryAtFault) {
    // Indices count from 0. Of two entries with one ID the later is blamed, so renaming television
    // to boot faults objects[4]. Water animations are named by index alone. The last case breaks
    // the JSON itself, as an opening brace now meets a closing bracket, so just the file name is
    // expected.
    const struct {
        std::string_view From, To, Blame;
    } cases[] = {
        {R"("picture": "World/Objects/stump")", R"("picture": 7)", R"(objects[1] "stump": "picture" must be a text.)"},
        {R"("picture": "World/Objects/tyre")", R"("picture": "World/Objects/none")",
         R"(objects[3] "tyre": The picture "World/Objects/none" is missing.)"},
        {R"("id": "television")", R"("id": "boot")", R"(objects[4] "boot": The ID is already taken.)"},
        {R"("role": "Weather"})", R"("role": "Drizzle"})", R"(layers[1] "rain": There is no role "Drizzle".)"},
        {R"("id": "clay")", R"("id": " ")", R"(landmassTextures[1] " ": The ID is blank.)"},
        {R"("World/Water/chop")", R"("World/Water/foam")", R"(waterAnimations[1]: The picture "World/Water/foam")"},
        {R"("grassFringe": "World/Ground/grass-fringe")", R"("grassFringe": false)", "grassFringe:"},
        {R"("layers": [)", R"("layers": {)", "World/library.json: "},
    };
    for (const auto& test : cases) {
        replace(test.From, test.To);
        EXPECT_THAT([&] { LoadWorldLibrary(resources()); },
                    testing::ThrowsMessage<InvalidOperationError>(
                        testing::AllOf(testing::StartsWith("World/library.json: "), testing::HasSubstr(test.Blame))))
            << test.To;
        // The next replace starts from the current text, so without this the earlier fault would
        // still be in it.
        resources().Restore(WORLD_LIBRARY_LISTING);
    }
    resources().Hide(WORLD_LIBRARY_LISTING);
    EXPECT_THAT([&] { LoadWorldLibrary(resources()); }, testing::ThrowsMessage<InvalidOperationError>(testing::StrEq(
                                                            "World/library.json: The file is missing.")));
}

TEST_F(ShippedListing, RefusesALibraryThatCannotMakeAMap) {
    // Each entry stays valid on its own, so the fault appears when the library is judged as a
    // whole, and the loader reports it as its own error type. This relies on the listing having a
    // single background, as just the first match is replaced.
    replace(R"("role": "Background")", R"("role": "Foreground1")");
    EXPECT_THAT([&] { LoadWorldLibrary(resources()); },
                testing::ThrowsMessage<InvalidOperationError>(testing::StrEq(
                    "World/library.json: Random generation needs a background and at least one weather overlay.")));
}

} // namespace
} // namespace Brindax::Gameplay
