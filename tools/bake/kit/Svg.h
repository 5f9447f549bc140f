#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "bake/kit/Image.h"

namespace Brindax::Bake {

/// A loaded SVG file, for use by one thread. Failures throw.
class Svg {
public:
    explicit Svg(const std::filesystem::path& file);

    /// The size in pixels that the file states.
    Cuts::SheetSize Size() const { return mSize; }
    /// The picture stretched to `size`: everything, or only the element with `id`, in its place.
    Image Render(Cuts::SheetSize size, const std::string& id = {}) const;

private:
    std::shared_ptr<void> mHandle;
    Cuts::SheetSize mSize;
};

} // namespace Brindax::Bake
