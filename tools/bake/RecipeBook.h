#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/kit/Canvas.h"

namespace Brindax::Bake {

using File = std::filesystem::path;
using Files = std::vector<File>;

/// One channel, from -1 to 1.
using Samples = std::vector<float>;
inline constexpr int SAMPLE_RATE = 22050;

/// How one resource file is made. Recipes run side by side, so they share nothing that changes.
struct Recipe {
    /// The file is made again when one of these, or the baker, is newer.
    Files Sources;
    std::function<void(const File& output)> Write;
    /// How the game cuts the picture, where the baker knows.
    std::optional<Cuts::Sheet> Sheet;
};

/// Every recipe, by the name of its file within the resources folder. A `path` is a resource path, with no extension.
class RecipeBook {
public:
    using FrameDrawing = std::function<void(Canvas& canvas, int frame)>;

    explicit RecipeBook(File assets) : mAssets(std::move(assets)) {}

    /// A file or folder within the assets.
    File Asset(const File& name) const { return mAssets / name; }

    /// Throws when `file` already has a recipe.
    void Add(const std::string& file, Recipe recipe);
    void AddCopy(const std::string& file, const File& source);
    void AddPicture(std::string_view path, std::function<Image()> draw, Files sources = {});
    /// Draws each frame on a canvas of its own, in world units about the frame's pivot.
    void AddSheet(const Cuts::Sheet& sheet, Cuts::SheetSize size, FrameDrawing draw, Files sources = {});
    void AddSound(std::string_view path, std::function<Samples()> synthesise);

    const std::map<std::string, Recipe>& Recipes() const { return mRecipes; }

private:
    File mAssets;
    std::map<std::string, Recipe> mRecipes;
};

/// Each SVG file as a picture of the size it states, and style sheets, shaders and listings as they are. Leaves out
/// World/Objects and Pieces, whose files are material for other recipes.
void AddAssetRecipes(RecipeBook& book);
void AddFighterRecipes(RecipeBook& book);
void AddWeaponRecipes(RecipeBook& book);
void AddWorldRecipes(RecipeBook& book);
void AddSoundRecipes(RecipeBook& book);

} // namespace Brindax::Bake
