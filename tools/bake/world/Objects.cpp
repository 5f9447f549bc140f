/*
 * Turns the objects in a JSON listing into two recipes each: the cropped picture, and a small,
 * fully opaque version of it for collisions. The entries are read at once, but pictures are
 * rendered and checked only when a recipe runs, so an empty picture or a bad size shows up then.
 * Blaming adds the listing and the object to the errors of both stages.
 */
#include <cmath>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bake/kit/Svg.h"
#include "bake/world/WorldRecipes.h"

namespace Brindax::Bake {
namespace {

constexpr const char* LISTING = "World/library.json";
constexpr const char* SHARED_SHADING = "World/Objects/shading.svg";

// What the map generator accepts.
constexpr int MAX_PIXEL_WIDTH = 80;
constexpr int MIN_PIXEL_HEIGHT = 11;
constexpr int MAX_PIXEL_HEIGHT = 128;

struct ListedObject {
    std::string Picture;
    int PixelHeight = 0;
};

/// Runs `work`, and says in any failure which part of the listing is at fault.
auto Blaming(const std::string& subject, const auto& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}: {}", LISTING, subject, error.what()));
    }
}

Image CroppedPicture(const File& source) {
    const Svg svg(source);
    const Image whole = svg.Render(svg.Size());
    const auto box = whole.OpaqueBoxIn(Cuts::Whole(whole.Size()));
    if (!box) throw std::runtime_error("the picture is empty");

    // The box includes its last column and row, hence the + 1: from 3 to 10 is 8 pixels.
    Image cropped({box->MaxX - box->MinX + 1, box->MaxY - box->MinY + 1});
    for (int y = box->MinY; y <= box->MaxY; ++y)
        for (int x = box->MinX; x <= box->MaxX; ++x) cropped.SetPixel(x - box->MinX, y - box->MinY, whole.Pixel(x, y));
    return cropped;
}

/// A pixel is solid wherever the picture touches it: the terrain mask cuts the picture, and must spare its outline.
Image CollisionPixels(const Image& picture, int height) {
    constexpr std::uint32_t OPAQUE = 0xff000000;
    const Cuts::SheetSize from = picture.Size();
    // Keeps the proportions: 300 by 200 at height 40 gives 60, while 500 by 200 gives 100 and is
    // refused.
    const int width = int(std::lround(double(from.Width) * height / from.Height));
    if (width < 1 || width > MAX_PIXEL_WIDTH || height < MIN_PIXEL_HEIGHT || height > MAX_PIXEL_HEIGHT)
        throw std::runtime_error(fmt::format("its pixels would be {} by {}, and must be 1-{} by {}-{}", width, height,
                                             MAX_PIXEL_WIDTH, MIN_PIXEL_HEIGHT, MAX_PIXEL_HEIGHT));

    Image pixels({width, height});
    // Integer division keeps every source pixel inside the image: with 300 columns going to 60, x
    // = 299 gives 59. One pixel that is opaque enough fills its cell, and the last such pixel sets
    // the colour.
    for (int y = 0; y < from.Height; ++y)
        for (int x = 0; x < from.Width; ++x)
            if (picture.Alpha(x, y) >= Cuts::OPAQUE_ALPHA)
                pixels.SetPixel(x * width / from.Width, y * height / from.Height, picture.Pixel(x, y) | OPAQUE);

    // Only columns must have a pixel; an empty row passes.
    for (int x = 0; x < width; ++x)
        if (!pixels.OpaqueBoxIn({float(x), 0, 1, float(height)}))
            throw std::runtime_error(fmt::format("column {} of its pixels is empty", x));
    return pixels;
}

void AddObject(RecipeBook& book, const ListedObject& object, const std::string& subject) {
    const File source = book.Asset(object.Picture + ".svg");
    // The listing counts as a source because the pixel height comes from it.
    const Files sources{source, book.Asset(SHARED_SHADING), book.Asset(LISTING)};
    const auto picture = [source] { return CroppedPicture(source); };
    const auto pixels = [picture, object] { return CollisionPixels(picture(), object.PixelHeight); };
    book.AddPicture(
        object.Picture, [=] { return Blaming(subject, picture); }, sources);
    book.AddPicture(
        object.Picture + "-pixels", [=] { return Blaming(subject, pixels); }, sources);
}

} // namespace

void AddObjectRecipes(RecipeBook& book) {
    // A file that cannot be opened fails here too, as its stream has nothing to parse.
    const nlohmann::json objects =
        Blaming("objects", [&] { return nlohmann::json::parse(std::ifstream(book.Asset(LISTING))).at("objects"); });
    for (const nlohmann::json& entry : objects) {
        // An entry without an id is named by its whole text.
        const std::string subject = "object " + (entry.contains("id") ? entry["id"] : entry).dump();
        Blaming(subject, [&] { AddObject(book, {entry.at("picture"), entry.at("pixelHeight")}, subject); });
    }
}

} // namespace Brindax::Bake
