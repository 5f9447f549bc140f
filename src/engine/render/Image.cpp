/*
 * Loads and saves PNG files through SDL, and reads their size from the header alone. SDL surfaces
 * run from the top and images from the bottom, so loading and saving both copy row by row through
 * `RowFromBottom`. Loading reports failure as none, while saving throws.
 */
#include "engine/render/Image.h"

#include "engine/core/Errors.h"
#include "engine/platform/Background.h"

#include <SDL_image.h>

#include <array>
#include <cstring>
#include <fstream>
#include <memory>

namespace Brindax::Engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The signature and the start of the header chunk, which goes on with the width and the height; and the last chunk.
constexpr std::string_view PNG_START{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::string_view PNG_END{"IEND\xae\x42\x60\x82"};
constexpr std::uint32_t LONGEST_SIDE = 16384;

// Copied bytewise, as the source need not be aligned. The bytes 0, 0, 1, 0 give 256.
std::uint32_t ReadBigEndian(const char* bytes) {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return SDL_SwapBE32(value);
}

/// A surface counts its rows from the top.
void* RowFromBottom(const SDL_Surface& surface, int y) {
    // In a surface of 4 rows, row 0 from the bottom is row 3 of the memory. `pitch` is in bytes
    // and may include padding.
    return static_cast<char*>(surface.pixels) + (surface.h - 1 - y) * surface.pitch;
}

} // namespace

Image Image::Filled(Vec2i size, Color32 color) {
    return {size, std::vector<Color32>(static_cast<std::size_t>(size.x * size.y), color)};
}

std::optional<Image> Image::FromPng(const std::string& file) {
    const Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!loaded) return std::nullopt;
    // Files come in many pixel formats. This one has the bytes in the order R, G, B, A on every
    // platform, which the plain copy into `Color32` relies on.
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;

    Image image = Filled({rgba->w, rgba->h});
    for (int y = 0; y < rgba->h; ++y) {
        std::copy_n(static_cast<const Color32*>(RowFromBottom(*rgba, y)), rgba->w, &image.At(0, y));
    }
    return image;
}

std::future<std::optional<Image>> Image::FromPngInBackground(std::string file) {
    // The task owns the path, so the caller's string may go away before the decoding ends.
    return InBackground([file = std::move(file)] { return FromPng(file); });
}

std::optional<Vec2i> Image::SizeOfPng(const std::string& file) {
    std::array<char, PNG_START.size() + 2 * sizeof(std::uint32_t)> head{};
    std::array<char, PNG_END.size()> tail{};
    std::ifstream stream(file, std::ios::binary);
    // Reads the first 24 bytes, then jumps to the last ones. If the file does not open or is too
    // short, the stream stays failed and the read below fails as well.
    stream.read(head.data(), std::ssize(head)).seekg(-std::ssize(tail), std::ios::end);
    if (!stream.read(tail.data(), std::ssize(tail))) return std::nullopt;
    // The end is compared too, so a file that was cut short gives none even if its header is
    // whole.
    if (!std::ranges::equal(tail, PNG_END) || !std::equal(PNG_START.begin(), PNG_START.end(), head.begin())) {
        return std::nullopt;
    }

    const std::uint32_t width = ReadBigEndian(&head[PNG_START.size()]);
    const std::uint32_t height = ReadBigEndian(&head[PNG_START.size() + sizeof width]);
    // The limit also ensures that both values fit an `int`.
    if (std::min(width, height) == 0 || std::max(width, height) > LONGEST_SIDE) return std::nullopt;
    return Vec2i(width, height);
}

void Image::SavePng(const std::string& file) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, Size.x, Size.y, 0, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    // Without a surface the loop is skipped, and the check below throws.
    for (int y = 0; surface && y < Size.y; ++y) {
        std::copy_n(&At(0, y), Size.x, static_cast<Color32*>(RowFromBottom(*surface, y)));
    }
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) throw InvalidOperationError("Cannot write " + file);
}

} // namespace Brindax::Engine
