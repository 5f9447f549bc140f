#pragma once

#include "support/Driver.h"

namespace Brindax::Gameplay {

/// A fresh game on the screen that `playtest shots` was asked for, with no scene loaded yet.
class Studio final : public Driver {
public:
    explicit Studio(std::filesystem::path folder) : mFolder(std::move(folder)) {}

    /// Saves the frame as NAME.png, with what lies outside the safe area blacked out as the hardware would.
    void Shoot(std::string_view name);
    /// Saves a picture put together from frames as NAME.png.
    void Save(std::string_view name, const Image& picture);

private:
    std::filesystem::path mFolder;
};

/// Some of the pictures of `playtest shots`. Each group has a file of its own that defines one static `ShotGroup`.
class ShotGroup {
public:
    using Body = void (*)(Studio&);

    ShotGroup(std::string_view name, Body body);
};

} // namespace Brindax::Gameplay
