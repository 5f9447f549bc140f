#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Brindax::Engine {

class Log;

/// Integers by key, kept in a small text file.
class PreferenceStore {
public:
    /// Reads `file`, one "key value" a line, with either line end and with or without one after the last line; a
    /// missing or damaged file gives an empty store. With an empty path nothing is ever written.
    PreferenceStore(std::filesystem::path file, Log& log);

    bool Has(std::string_view key) const { return mValues.contains(key); }
    int GetInt(std::string_view key, int fallback) const;
    /// A key has no white space in it.
    void SetInt(std::string_view key, int value);
    void Delete(std::string_view key);

    /// Replaces the file in one step, so that being killed half-way loses nothing. The first failure logs a warning.
    void Save();

private:
    std::filesystem::path mFile;
    Log& mLog;
    std::map<std::string, int, std::less<>> mValues;
    bool mbWarned = false;
};

} // namespace Brindax::Engine
