#pragma once

#include "engine/core/Rect.h"
#include "engine/render/Image.h"

#include <functional>
#include <memory>
#include <span>

namespace Brindax::Engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// `Mipmapped` is bilinear, from the nearest reduced copy. Only loaded pictures have those.
enum class TextureFilter { Point, Bilinear, Mipmapped };

/// A picture that can be drawn. Row 0 is at the bottom. It reaches the graphics device when it is first drawn.
class Texture {
public:
    using Decoder = std::function<std::shared_ptr<const Image>()>;

    /// A texture that keeps its pixels and may be edited.
    static TexturePtr FromImage(std::string name, Image image, TextureFilter filter = TextureFilter::Bilinear);
    /// White, with one byte of alpha per texel. A shader reads that alpha in all four channels.
    static TexturePtr FromAlpha(std::string name, Vec2i size, std::span<const std::uint8_t> alpha,
                                TextureFilter filter = TextureFilter::Bilinear);
    /// One opaque white texel.
    static const TexturePtr& White();

    Texture(std::string name, Image image, TextureFilter filter);
    /// A mipmapped picture that holds no pixels: `decode` runs whenever they are needed.
    Texture(std::string name, Vec2i size, Decoder decode);

    const std::string& Name() const { return mName; }
    Vec2i Size() const { return mImage.Size; }
    int Width() const { return mImage.Size.x; }
    int Height() const { return mImage.Size.y; }
    TextureFilter Filter() const { return mFilter; }

    /// All pixels, as they are now. A loaded picture is decoded for each call, unless its pixels are kept.
    std::shared_ptr<const Image> ReadPixels() const {
        return mDecode ? mDecode() : std::make_shared<const Image>(mImage);
    }
    /// The pixels of a texture that was made at run time; a loaded picture has none here.
    const Image& Pixels() const { return mImage; }
    /// The same, for the caller to change inside `box`. Only such boxes are sent to the device, at the next draw.
    Image& Edit(const RectInt& box);

    /// For the device: the box around the edits since the last call.
    RectInt TakeEditedBox();

private:
    std::string mName;
    Image mImage;
    Decoder mDecode;
    TextureFilter mFilter;
    RectInt mEditedBox;
};

} // namespace Brindax::Engine
