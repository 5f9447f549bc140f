#pragma once

#include "bake/RecipeBook.h"

namespace Brindax::Bake {

/// Keeps a folder of resources in step with a recipe book.
class Oven {
public:
    /// Whatever is older than `baker` is out of date.
    Oven(const RecipeBook& book, File folder, File baker);

    /// Makes those of `files` that are missing or out of date, on all cores. Returns a line for each failure.
    std::vector<std::string> Bake(const std::vector<std::string>& files) const;
    /// Deletes the files that no recipe makes any more.
    void RemoveLeftovers() const;

private:
    bool isFresh(const File& output, const Recipe& recipe) const;
    void bakeOne(const std::string& file) const;

    const RecipeBook& mBook;
    File mFolder;
    File mBaker;
};

} // namespace Brindax::Bake
