/*
 * Bakes the resources folder next to the program and can draw a contact sheet of the result. The
 * arguments become Options, whose prefixes choose files from the book of all recipes; the oven
 * then bakes those files and clears out leftovers. A failure is written to the error stream and
 * gives exit code 1.
 */
#include <algorithm>
#include <iostream>
#include <stdexcept>

#include "bake/ContactSheet.h"
#include "bake/Oven.h"

using namespace Brindax::Bake;

namespace {

constexpr const char* USAGE = R"(usage: bake [--contact-sheet OUT.png [--scale PIXELS_PER_UNIT]] [PATH...]
Bakes the resources beside this program: all of them, or those whose names start with a PATH.
A contact sheet shows them; at the game's default zoom the scale is about 25.)";

struct Options {
    File ContactSheet;
    double Scale = 130;
    std::vector<std::string> Prefixes;
};

Options Parse(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // An option in last place has no value, so it falls through to the dash test and throws
        // the usage text.
        const bool hasValue = i + 1 < arguments.size();
        if (arguments[i] == "--contact-sheet" && hasValue)
            options.ContactSheet = arguments[++i];
        else if (arguments[i] == "--scale" && hasValue)
            options.Scale = std::stod(arguments[++i]);
        else if (arguments[i].starts_with("-"))
            throw std::invalid_argument(USAGE);
        else
            options.Prefixes.push_back(arguments[i]);
    }
    return options;
}

RecipeBook AllRecipes() {
    // Add throws on a name that is already in the book, so no two of these groups may make the
    // same file.
    RecipeBook book(ASSETS_FOLDER);
    book.AddCopy("Fonts/Quicksand-Bold.ttf", MAIN_FONT);
    book.AddCopy("Fonts/Quicksand-licence.txt", MAIN_FONT_LICENCE);
    book.AddCopy("Fonts/DejaVuSans-Bold.ttf", FALLBACK_FONT);
    book.AddCopy("Fonts/DejaVuSans-licence.txt", FALLBACK_FONT_LICENCE);
    AddAssetRecipes(book);
    AddFighterRecipes(book);
    AddWeaponRecipes(book);
    AddWorldRecipes(book);
    AddSoundRecipes(book);
    return book;
}

std::vector<std::string> ChooseFiles(const RecipeBook& book, const std::vector<std::string>& prefixes) {
    std::vector<std::string> files;
    for (const auto& entry : book.Recipes()) {
        // Compares plain text, not whole path parts, so "World/Ob" also selects what is in
        // World/Objects.
        const auto matches = [&](const std::string& prefix) { return entry.first.starts_with(prefix); };
        if (prefixes.empty() || std::ranges::any_of(prefixes, matches)) files.push_back(entry.first);
    }
    if (files.empty()) throw std::invalid_argument("No resource has such a name.");
    return files;
}

int Run(const Options& options) {
    // Linux's link to the running program, so the folder does not depend on where bake was
    // started.
    const File baker = std::filesystem::read_symlink("/proc/self/exe");
    const File folder = baker.parent_path() / "resources";
    const RecipeBook book = AllRecipes();
    const std::vector<std::string> files = ChooseFiles(book, options.Prefixes);

    const Oven oven(book, folder, baker);
    const std::vector<std::string> failures = oven.Bake(files);
    for (const std::string& failure : failures) std::cerr << failure << '\n';
    // Stops before the contact sheet, which loads the chosen pictures and needs them all to exist.
    if (!failures.empty()) return 1;

    // Goes by the whole book, not the chosen files, so baking a few does not delete the rest.
    oven.RemoveLeftovers();
    if (!options.ContactSheet.empty()) DrawContactSheet(book, folder, files, options.Scale).Save(options.ContactSheet);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(Parse({argv + 1, argv + argc}));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
