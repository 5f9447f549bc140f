/*
 * Keeps the preferences in a map that is filled from the file once, at construction, and written
 * back whole by Save. A change reaches the disk with the next Save and not before. Loading is all
 * or nothing: the first bad line empties the map and ends the reading.
 */
#include "engine/platform/PreferenceStore.h"

#include "engine/core/Log.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace Brindax::Engine {

namespace {

bool writeDurably(const std::filesystem::path& file, const std::string& text) {
    std::FILE* stream = std::fopen(file.c_str(), "w");
    if (!stream) return false;
    const bool written =
        std::fputs(text.c_str(), stream) >= 0 && std::fflush(stream) == 0 && fsync(fileno(stream)) == 0;
    // The stream is closed first, so that it is let go of even when the writing failed.
    return std::fclose(stream) == 0 && written;
}

/// Takes the end of a line: "\n", "\r\n", or the end of the file after the last line.
bool endsLine(std::istream& stream) {
    if (stream.peek() == '\r') stream.get();
    const auto next = stream.peek();
    return next == '\n' || next == std::istream::traits_type::eof();
}

} // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file, Log& log) : mFile(std::move(file)), mLog(log) {
    std::ifstream stream(mFile);
    for (std::string key; stream >> key;) {
        if (stream >> mValues[key] && endsLine(stream)) continue;
        // The entry exists before its number has been read, and a value such as 1.5 is read as 1
        // before the dot gives it away, so what is in the map cannot be kept.
        mValues.clear();
        return;
    }
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    const auto found = mValues.find(key);
    return found == mValues.end() ? fallback : found->second;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    mValues[std::string(key)] = value;
}

void PreferenceStore::Delete(std::string_view key) {
    mValues.erase(std::string(key));
}

void PreferenceStore::Save() {
    if (mFile.empty()) return;
    std::string text;
    for (const auto& [key, value] : mValues) text.append(key).append(" ").append(std::to_string(value)).append("\n");

    const std::filesystem::path draft = mFile.string() + ".new";
    // The old file stays in place until a complete draft is on the disk.
    if (writeDurably(draft, text) && std::rename(draft.c_str(), mFile.c_str()) == 0) return;
    if (!mbWarned) mLog.Warning("The preferences cannot be saved to " + mFile.string());
    mbWarned = true;
}

} // namespace Brindax::Engine
