/*
 * Holds two kinds of picture: images kept in memory, which can be edited, and loaded ones, which
 * keep only a size and a decoder. Edit gathers changed areas in mEditedBox until TakeEditedBox
 * hands them over and resets it.
 */
#include "engine/render/Texture.h"

#include "engine/core/Errors.h"

#include <utility>

namespace Brindax::Engine {

namespace {

constexpr Color32 WHITE{255, 255, 255, 255};

} // namespace

TexturePtr Texture::FromImage(std::string name, Image image, TextureFilter filter) {
    return std::make_shared<Texture>(std::move(name), std::move(image), filter);
}

TexturePtr Texture::FromAlpha(std::string name, Vec2i size, std::span<const std::uint8_t> alpha, TextureFilter filter) {
    // Sized by the alpha rather than by `size`, so the constructor catches a mismatch.
    Image image{size, std::vector<Color32>(alpha.size(), WHITE)};
    for (std::size_t index = 0; index < alpha.size(); ++index) image.Pixels[index].A = alpha[index];
    return FromImage(std::move(name), std::move(image), filter);
}

const TexturePtr& Texture::White() {
    static const TexturePtr white = FromImage("White", Image::Filled({1, 1}, WHITE), TextureFilter::Point);
    return white;
}

Texture::Texture(std::string name, Image image, TextureFilter filter)
    : mName(std::move(name)), mImage(std::move(image)), mFilter(filter) {
    if (Width() <= 0 || Height() <= 0 || std::ssize(mImage.Pixels) != Width() * Height()) {
        throw ArgumentError("A texture's pixels must fill its size.", "image");
    }
}

Texture::Texture(std::string name, Vec2i size, Decoder decode)
    : mName(std::move(name)), mImage{size, {}}, mDecode(std::move(decode)), mFilter(TextureFilter::Mipmapped) {}

Image& Texture::Edit(const RectInt& box) {
    if (mDecode) throw InvalidOperationError("A loaded picture cannot be edited.");
    const RectInt whole{0, 0, Width(), Height()};
    // A box inside the texture leaves the union unchanged; at 8 by 8 texels, one that reaches x =
    // 9 widens it and is refused.
    if (whole.Union(box) != whole) throw ArgumentOutOfRangeError("box");
    // Separate edits merge into one box, which also covers the texels between them.
    mEditedBox = mEditedBox.Union(box);
    return mImage;
}

RectInt Texture::TakeEditedBox() {
    return std::exchange(mEditedBox, {});
}

} // namespace Brindax::Engine
