/*
 * Fills the book with recipes, each a function that writes one file, along with the sources it
 * depends on. Adding a recipe draws and synthesises nothing: the functions run when the file is
 * baked, so they hold copies of what they need. The helpers for copies, pictures, sheets and
 * sounds all go through Add, which refuses a second recipe for a name.
 */
#include "bake/RecipeBook.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "bake/kit/Svg.h"

namespace Brindax::Bake {
namespace {

/// 16-bit mono PCM.
void WriteWav(const File& file, const Samples& samples) {
    constexpr int SAMPLE_BYTES = 2;
    std::ofstream stream;
    // Set before open, so that a file that cannot be opened throws too.
    stream.exceptions(std::ios::failbit | std::ios::badbit);
    stream.open(file, std::ios::binary);
    const auto put = [&](long value, int bytes) {
        // Lowest byte first, as WAV requires: 22050 in four bytes is 22 56 00 00 in hex.
        for (int i = 0; i < bytes; ++i) stream.put(char(value >> 8 * i));
    };
    const long dataBytes = long(samples.size()) * SAMPLE_BYTES;
    stream << "RIFF";
    // This size leaves out the first 8 bytes of the file. The 36 is 4 for WAVE, 24 for the format
    // block and 8 for the data header.
    put(36 + dataBytes, 4);
    stream << "WAVEfmt ";
    put(16, 4); // The length of the format block.
    put(1, 2);  // Uncompressed.
    put(1, 2);  // Channels.
    put(SAMPLE_RATE, 4);
    put(long{SAMPLE_RATE} * SAMPLE_BYTES, 4);
    put(SAMPLE_BYTES, 2);
    put(8L * SAMPLE_BYTES, 2);
    stream << "data";
    put(dataBytes, 4);
    // Clamped because 1.1 would come to 36044, which wraps to a negative number in 16 bits.
    for (const float sample : samples) put(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767), SAMPLE_BYTES);
    // Closed explicitly because the destructor would swallow a failed last write.
    stream.close();
}

} // namespace

void RecipeBook::Add(const std::string& file, Recipe recipe) {
    if (!mRecipes.emplace(file, std::move(recipe)).second) throw std::logic_error(file + " has two recipes");
}

void RecipeBook::AddCopy(const std::string& file, const File& source) {
    // Overwrites, as an interrupted run may have left an unfinished file under this name.
    Add(file, {{source}, [source](const File& output) {
                   std::filesystem::copy_file(source, output, std::filesystem::copy_options::overwrite_existing);
               }});
}

void RecipeBook::AddPicture(std::string_view path, std::function<Image()> draw, Files sources) {
    Add(std::string(path) + ".png",
        {std::move(sources), [draw = std::move(draw)](const File& output) { draw().Save(output); }});
}

void RecipeBook::AddSheet(const Cuts::Sheet& sheet, Cuts::SheetSize size, FrameDrawing draw, Files sources) {
    const auto write = [sheet, size, draw = std::move(draw)](const File& output) {
        Image image(size);
        for (int frame = 0; frame < sheet.FrameCount; ++frame) {
            Canvas canvas(image, sheet.Cut(size, frame));
            draw(canvas, frame);
        }
        image.Save(output);
    };
    Add(std::string(sheet.Path) + ".png", {std::move(sources), write, sheet});
}

void RecipeBook::AddSound(std::string_view path, std::function<Samples()> synthesise) {
    Add(std::string(path) + ".wav",
        {{}, [synthesise = std::move(synthesise)](const File& output) { WriteWav(output, synthesise()); }});
}

void AddAssetRecipes(RecipeBook& book) {
    const File assets = book.Asset("");
    if (!std::filesystem::exists(assets)) return;
    for (const File& source : std::filesystem::recursive_directory_iterator(assets)) {
        const std::string name = source.lexically_relative(assets).generic_string();
        const File extension = source.extension();
        if (extension == ".css" || extension == ".glsl" || extension == ".json") book.AddCopy(name, source);
        if (extension != ".svg" || name.starts_with("World/Objects/") || name.starts_with("Pieces/")) continue;
        // Captures the path by value, as the loop's entry is gone by the time the file is baked.
        const auto render = [source] {
            const Svg svg(source);
            return svg.Render(svg.Size());
        };
        book.AddPicture(File(name).replace_extension().generic_string(), render, {source});
    }
}

} // namespace Brindax::Bake
