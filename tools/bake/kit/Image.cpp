/*
 * Wraps a Cairo surface that frees itself, and turns Cairo's error statuses into exceptions. Pixel
 * access counts rows from the bottom, and `row` converts them to Cairo's order from the top.
 */
#include "bake/kit/Image.h"

#include <algorithm>
#include <stdexcept>

namespace Brindax::Bake {
namespace {

void Require(cairo_status_t status) {
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
}

} // namespace

Image::Image(cairo_surface_t* surface) : mSurface(surface, cairo_surface_destroy) {
    // Cairo reports a failed creation or load through the surface's status, not by null. The
    // surface is already owned here, so a throw still frees it.
    Require(cairo_surface_status(surface));
}

Image::Image(Cuts::SheetSize size) : Image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.Width, size.Height)) {}

Image Image::Load(const std::filesystem::path& png) {
    return Image(cairo_image_surface_create_from_png(png.c_str()));
}

void Image::Save(const std::filesystem::path& png) const {
    // Pixels may have been written straight into memory, which Cairo must be told.
    cairo_surface_mark_dirty(Surface());
    Require(cairo_surface_write_to_png(Surface(), png.c_str()));
}

Cuts::SheetSize Image::Size() const {
    return {cairo_image_surface_get_width(Surface()), cairo_image_surface_get_height(Surface())};
}

std::optional<Cuts::OpaqueBox> Image::OpaqueBoxIn(Cuts::Area area) const {
    std::optional<Cuts::OpaqueBox> box;
    for (int y = int(area.Y); y < int(area.Y + area.Height); ++y) {
        const std::uint32_t* pixels = row(y);
        for (int x = int(area.X); x < int(area.X + area.Width); ++x) {
            if (int(pixels[x] >> 24) < Cuts::OPAQUE_ALPHA) continue;
            if (!box) box = {x, y, x, y};
            // Rows are scanned upward, so the first hit fixes MinY and the current row is MaxY.
            // Pixels at (3, 2) and (5, 4) give {3, 2, 5, 4}, edges included.
            box = {std::min(box->MinX, x), box->MinY, std::max(box->MaxX, x), y};
        }
    }
    return box;
}

std::uint32_t* Image::row(int y) const {
    const std::ptrdiff_t fromTop = cairo_image_surface_get_height(Surface()) - 1 - y;
    // The stride is in bytes, so the offset is added before the cast. `y` must lie within the
    // image.
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(Surface()) +
                                            fromTop * cairo_image_surface_get_stride(Surface()));
}

} // namespace Brindax::Bake
