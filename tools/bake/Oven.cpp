/*
 * Bakes recipes in parallel, skips outputs that are still fresh and deletes files without a
 * recipe. Each worker thread takes the next index from a shared counter until the list is used up,
 * and bakeOne does the work for it. Names in the list must differ, or two workers could write the
 * same unfinished file.
 */
#include "bake/Oven.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace Brindax::Bake {

namespace fs = std::filesystem;

Oven::Oven(const RecipeBook& book, File folder, File baker)
    : mBook(book), mFolder(std::move(folder)), mBaker(std::move(baker)) {}

std::vector<std::string> Oven::Bake(const std::vector<std::string>& files) const {
    std::vector<std::string> failures(files.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < files.size(); i = next++) {
            try {
                bakeOne(files[i]);
            } catch (const std::exception& error) {
                // Caught here because an exception that leaves a thread ends the program. Each
                // index has its own slot, so no lock is needed.
                failures[i] = files[i] + ": " + error.what();
            }
        }
    };
    // hardware_concurrency may return 0, hence at least one worker.
    std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::thread& worker : workers) worker = std::thread(work);
    for (std::thread& worker : workers) worker.join();
    std::erase(failures, "");
    return failures;
}

void Oven::RemoveLeftovers() const {
    // Collected first, since deleting during the walk leaves it open what the iterator sees next.
    Files leftovers;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(mFolder))
        if (entry.is_regular_file() &&
            !mBook.Recipes().contains(entry.path().lexically_relative(mFolder).generic_string()))
            leftovers.push_back(entry.path());
    for (const File& file : leftovers) fs::remove(file);
}

bool Oven::isFresh(const File& output, const Recipe& recipe) const {
    if (!fs::exists(output)) return false;
    const auto isOlder = [made = fs::last_write_time(output)](const File& source) {
        // An equal time counts as out of date.
        return fs::last_write_time(source) < made;
    };
    return isOlder(mBaker) && std::ranges::all_of(recipe.Sources, isOlder);
}

void Oven::bakeOne(const std::string& file) const {
    const Recipe& recipe = mBook.Recipes().at(file);
    const File output = mFolder / file;
    if (isFresh(output, recipe)) return;

    // Renamed into place, so that an interrupted build leaves no half file that looks fresh.
    const File unfinished = File(output) += ".unfinished";
    fs::create_directories(output.parent_path());
    // Write gets the unfinished name, so it cannot tell the format from the extension.
    recipe.Write(unfinished);
    fs::rename(unfinished, output);
}

} // namespace Brindax::Bake
