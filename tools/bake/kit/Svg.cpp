/*
 * Loads an SVG file through librsvg and rasterises it, whole or one element of it, into an Image.
 * The constructor reads the file's own size once, and each render scales from that size to the one
 * asked for. Errors from librsvg end up as std::runtime_error.
 */
#include "bake/kit/Svg.h"

#include <cmath>
#include <stdexcept>

#include <librsvg/rsvg.h>

namespace Brindax::Bake {
namespace {

[[noreturn]] void Fail(const std::string& subject, GError* error) {
    // The text is copied out before the error that owns it is freed; `error` may be null.
    const std::string message = subject + ": " + (error ? error->message : "cannot be drawn");
    g_clear_error(&error);
    throw std::runtime_error(message);
}

} // namespace

Svg::Svg(const std::filesystem::path& file) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &error);
    if (!handle) Fail(file.string(), error);
    // Copies of an Svg share this handle, and the last one to go releases it.
    mHandle.reset(handle, g_object_unref);

    double width = 0;
    double height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height))
        throw std::runtime_error(file.string() + ": needs a width and a height in pixels");
    mSize = {int(std::lround(width)), int(std::lround(height))};
}

Image Svg::Render(Cuts::SheetSize size, const std::string& id) const {
    Image image(size);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(image.Surface()), cairo_destroy);
    // Each axis has its own scale: a 100 by 50 file drawn at 200 by 200 grows 2 times across and 4
    // times down.
    cairo_scale(cairo.get(), double(size.Width) / mSize.Width, double(size.Height) / mSize.Height);

    // The viewport stays in the file's own pixels, because the cairo scale above already does the
    // stretching.
    const RsvgRectangle viewport{0, 0, double(mSize.Width), double(mSize.Height)};
    const std::string fragment = "#" + id;
    GError* error = nullptr;
    if (!rsvg_handle_render_layer(static_cast<RsvgHandle*>(mHandle.get()), cairo.get(),
                                  id.empty() ? nullptr : fragment.c_str(), &viewport, &error))
        Fail(id.empty() ? "SVG" : fragment, error);
    return image;
}

} // namespace Brindax::Bake
