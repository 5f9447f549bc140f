/*
 * Turns the JSON listing of the world's artwork into a library with its pictures loaded. The
 * loader parses the text, a reader fills the library list by list, and the result is validated
 * before anyone gets it. One bad entry fails the whole load. Each level of reading adds its place
 * to the message on the way out, so the error names the listing, the entry and the cause.
 */
#include "app/WorldLibraryLoader.h"

#include "engine/core/Errors.h"
#include "engine/resources/Resources.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Brindax::Gameplay {
namespace {

using Json = nlohmann::json;

constexpr std::pair<std::string_view, WorldLayerRole> ROLES[] = {{"Background", WorldLayerRole::Background},
                                                                 {"Foreground1", WorldLayerRole::Foreground1},
                                                                 {"Weather", WorldLayerRole::Weather},
                                                                 {"Foreground2", WorldLayerRole::Foreground2}};

/// Runs `read`, and puts `place` in front of the message of its failure.
template <typename Read>
auto within(std::string_view place, Read read) {
    // Nested calls put the outermost place first, as in: objects[0] "rock": "picture" must be a
    // text. Whatever standard exception was thrown, including the JSON library's own, leaves as an
    // InvalidOperationError.
    try {
        return read();
    } catch (const std::exception& failure) {
        throw InvalidOperationError(fmt::format("{}: {}", place, failure.what()));
    }
}

std::string textOf(const Json& entry, const char* key) {
    // The key is checked first because indexing a const JSON object with a missing key is
    // undefined. An entry that is no object contains no key, so it fails here too.
    if (!entry.contains(key) || !entry[key].is_string()) {
        throw InvalidOperationError(fmt::format("\"{}\" must be a text.", key));
    }
    return entry[key];
}

/// Reads each entry of a list, which may be left out.
template <typename Read>
auto readList(const Json& listing, const char* key, Read read) {
    // A missing key gives an empty list, but a key that is present with null or another type is
    // refused below.
    const Json list = listing.value(key, Json::array());
    if (!list.is_array()) throw InvalidOperationError(fmt::format("\"{}\" must be a list.", key));

    // The call inside decltype is never run; it only names the type that the reader returns.
    std::vector<decltype(read(list))> items;
    std::set<std::string> ids;
    for (const Json& entry : list) {
        // Entries without an ID, such as the plain paths of the water animations, skip the check
        // for duplicates. The set is local, so an ID must be unique within its list, while an
        // object and a layer may share one.
        const std::string id = entry.contains("id") ? " " + entry["id"].dump() : "";
        // One item is added per entry, so the number of items so far is the index of this entry.
        items.push_back(within(fmt::format("{}[{}]{}", key, items.size(), id), [&] {
            if (!id.empty() && !ids.insert(id).second) throw InvalidOperationError("The ID is already taken.");
            return read(entry);
        }));
    }
    return items;
}

std::string idOf(const Json& entry) {
    std::string id = textOf(entry, "id");
    if (IsBlankId(id)) throw InvalidOperationError("The ID is blank.");
    return id;
}

WorldLayerRole roleOf(const Json& entry) {
    const std::string name = textOf(entry, "role");
    // The name must match exactly, capitals included.
    for (const auto& [roleName, role] : ROLES) {
        if (roleName == name) return role;
    }
    throw InvalidOperationError(fmt::format("There is no role \"{}\".", name));
}

class ListingReader {
public:
    explicit ListingReader(Resources& resources) : mResources(resources) {}

    RandomWorldLibrary Read(const Json& listing) const {
        RandomWorldLibrary library;
        library.Objects = readList(listing, "objects", [&](const Json& entry) { return object(entry); });
        library.Layers = readList(listing, "layers", [&](const Json& entry) { return layer(entry); });
        library.LandmassTextures = readList(listing, "landmassTextures", [&](const Json& entry) {
            return WorldLandmassTextureArt{idOf(entry), picture(textOf(entry, "texture"))};
        });
        // The fringe is optional: without the key the library keeps its default, but a key whose
        // picture is missing is an error.
        if (listing.contains("grassFringe")) {
            library.GrassFringeTexture = within("grassFringe", [&] { return picture(listing["grassFringe"]); });
        }
        library.WaterSurfaceAnimations =
            readList(listing, "waterAnimations", [&](const Json& path) { return picture(path); });
        return library;
    }

private:
    TexturePtr picture(const std::string& path) const {
        TexturePtr texture = mResources.LoadTexture(path);
        if (!texture) throw InvalidOperationError(fmt::format("The picture \"{}\" is missing.", path));
        return texture;
    }

    WorldObjectArt object(const Json& entry) const {
        const std::string path = textOf(entry, "picture");
        WorldObjectArt art{.Id = idOf(entry), .SourceTexture = picture(path), .SourceUv = {0.0f, 0.0f, 1.0f, 1.0f}};
        // Each object needs two pictures: "tree" is drawn, and "tree-pixels" is read back into
        // memory. The size comes from the second one, so that it agrees with the pixels stored
        // beside it.
        const std::shared_ptr<const Image> pixels = picture(path + "-pixels")->ReadPixels();
        art.Width = pixels->Size.x;
        art.Height = pixels->Size.y;
        art.Pixels = pixels->Pixels;
        return art;
    }

    WorldLayerArt layer(const Json& entry) const {
        const TexturePtr texture = picture(textOf(entry, "picture"));
        return {idOf(entry), Sprite::Whole(texture, Vec2(0.5f), Resources::SPRITE_PIXELS_PER_UNIT), roleOf(entry)};
    }

    // Borrowed, so the resources must outlive the reader, which lasts for a single Read.
    Resources& mResources;
};

} // namespace

RandomWorldLibrary LoadWorldLibrary(Resources& resources) {
    return within(WORLD_LIBRARY_LISTING, [&] {
        const std::optional<std::string> text = resources.LoadText(WORLD_LIBRARY_LISTING);
        if (!text) throw InvalidOperationError("The file is missing.");
        // Malformed JSON throws here, inside the wrapper, so its message also starts with the
        // listing's name.
        RandomWorldLibrary library = ListingReader(resources).Read(Json::parse(*text));
        library.Validate();
        // The list reader accepts a missing or empty list, so the need for at least one water
        // animation is enforced here.
        if (library.WaterSurfaceAnimations.empty()) throw InvalidOperationError("\"waterAnimations\" is empty.");
        return library;
    });
}

} // namespace Brindax::Gameplay
