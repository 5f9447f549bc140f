/*
 * Turns a sheet into one sprite per frame, with each pivot placed by the frame's opaque pixels. A
 * frame is normally cut in place from the shared texture, but one with a cutout is first copied
 * into an image of its own. The constructor loads the texture and reads its pixels once, and both
 * ways of cutting measure from that copy. A missing sheet, a wrong size or a frame without opaque
 * pixels throws `InvalidOperationError`.
 */
#include "presentation/HandLaidSheet.h"

#include "engine/core/Errors.h"
#include "engine/resources/Resources.h"

#include <fmt/format.h>

namespace Brindax::Gameplay {
namespace {

// The casts drop any fraction: 12.9 becomes 12.
RectInt pixelsOf(Cuts::Area area) {
    return {int(area.X), int(area.Y), int(area.Width), int(area.Height)};
}

// Copies the source area, shifted so that its first pixel lands `MARGIN` in from the left and the
// top. `Size` must therefore have room for the margin and the source together. `Excluded` is in
// the sheet's coordinates, not the copy's, and pixels inside it keep the value the image was
// filled with.
Image isolate(const Image& sheet, const Cuts::Cutout& cutout) {
    const RectInt source = pixelsOf(cutout.Source);
    const Rect excluded{cutout.Excluded.X, cutout.Excluded.Y, cutout.Excluded.Width, cutout.Excluded.Height};
    Image copy = Image::Filled({cutout.Size.Width, cutout.Size.Height});
    for (int y = 0; y < source.Height; ++y) {
        for (int x = 0; x < source.Width; ++x) {
            if (excluded.Contains(Vec2(source.X + x, source.Y + y))) continue;
            copy.At(Cuts::Cutout::MARGIN + x, Cuts::Cutout::MARGIN + y) = sheet.At(source.X + x, source.Y + y);
        }
    }
    return copy;
}

} // namespace

HandLaidSheet::HandLaidSheet(Resources& resources, const Cuts::Sheet& sheet, Wording wording,
                             std::optional<Cuts::SheetSize> requiredSize)
    : mSheet(sheet), mWording(wording), mTexture(resources.LoadTexture(sheet.Path)) {
    // This check comes first because the size check and `ReadPixels` both use the texture. The
    // size is compared only if one is required.
    if (!mTexture) throw InvalidOperationError(fmt::format("Missing {} sheet: {}", wording.Character, name()));
    if (requiredSize && *requiredSize != Cuts::SheetSize{mTexture->Width(), mTexture->Height()}) {
        throw InvalidOperationError(
            fmt::format("{} sheet must retain its authored dimensions: {}", wording.Character, name()));
    }
    mPixels = mTexture->ReadPixels();
}

// A sprite's index in the result is its frame number. If several cutouts name the same frame the
// first is used, and one whose number lies outside the sheet's frames is ignored.
SpriteSheet HandLaidSheet::Cut(std::span<const Cuts::Cutout> cutouts) const {
    SpriteSheet frames;
    for (int frame = 0; frame < mSheet.FrameCount; ++frame) {
        const auto cutout = std::ranges::find(cutouts, frame, &Cuts::Cutout::Frame);
        frames.push_back(cutout == cutouts.end() ? cutInPlace(frame) : cutOut(*cutout));
    }
    return frames;
}

SpritePtr HandLaidSheet::cutInPlace(int frame) const {
    const Cuts::FrameCut cell = cellOf(frame);
    const Cuts::OpaqueBox box = opaqueBox(*mPixels, cell.Rect, frame);
    return CutFrame(mTexture, Cuts::PivotOnOpaqueBox(cell, box), FrameName(mSheet, frame));
}

SpritePtr HandLaidSheet::cutOut(const Cuts::Cutout& cutout) const {
    Image copy = isolate(*mPixels, cutout);
    // Only the first `BoxColumns` columns are measured, over the full height. Opaque pixels
    // further right stay in the picture but do not move the pivot. This has to happen before
    // `copy` is moved into the texture.
    const Cuts::OpaqueBox box = opaqueBox(copy, Cuts::Whole({cutout.BoxColumns, cutout.Size.Height}), cutout.Frame);
    Cuts::FrameCut cell = cellOf(cutout.Frame);
    // The rest of the cut still comes from the frame's cell in the sheet; only the rectangle
    // changes, since the new texture holds this frame alone.
    cell.Rect = Cuts::Whole(cutout.Size);
    return CutFrame(Texture::FromImage(mTexture->Name(), std::move(copy)), Cuts::PivotOnOpaqueBox(cell, box),
                    FrameName(mSheet, cutout.Frame));
}

Cuts::FrameCut HandLaidSheet::cellOf(int frame) const {
    return mSheet.Cut({mTexture->Width(), mTexture->Height()}, frame);
}

// The box is in the coordinates of `pixels`, not of the area, and its maximum edges are inclusive.
// It starts inside out, so the first opaque row sets all four sides, and a `MaxX` still at -1
// means that nothing opaque was found.
Cuts::OpaqueBox HandLaidSheet::opaqueBox(const Image& pixels, Cuts::Area area, int frame) const {
    const RectInt cell = pixelsOf(area);
    const auto isOpaque = [](const Color32& pixel) { return pixel.A >= Cuts::OPAQUE_ALPHA; };
    Cuts::OpaqueBox box{pixels.Size.x, pixels.Size.y, -1, -1};
    for (int y = cell.Y; cell.Width > 0 && y < cell.Y + cell.Height; ++y) {
        // Only a row's outermost opaque pixels can widen the box.
        const std::span row(&pixels.At(cell.X, y), static_cast<std::size_t>(cell.Width));
        const auto first = std::ranges::find_if(row, isOpaque);
        if (first == row.end()) continue;
        // The backward search cannot fail, as it ends on `first` at the latest. `base()` points
        // one past the pixel found, hence the - 1 below. With `cell.X` 64 and opaque pixels from
        // column 3 to 10 of the row, the edges are 67 and 74.
        const auto last = std::ranges::find_if(row.rbegin(), std::make_reverse_iterator(first), isOpaque);
        const auto xOf = [&](auto pixel) { return cell.X + static_cast<int>(pixel - row.begin()); };
        box = {std::min(box.MinX, xOf(first)), std::min(box.MinY, y), std::max(box.MaxX, xOf(last.base() - 1)), y};
    }
    if (box.MaxX < 0) {
        throw InvalidOperationError(
            fmt::format("Empty {} frame: {}{}{}", mWording.Character, name(), mWording.FrameSeparator, frame));
    }
    return box;
}

// Everything after the first hyphen, so "a-b-c" gives "b-c". Without a hyphen `find` returns
// `npos`, which the + 1 wraps to 0, and the whole path is used.
std::string_view HandLaidSheet::name() const {
    return mSheet.Path.substr(mSheet.Path.find('-') + 1);
}

} // namespace Brindax::Gameplay
