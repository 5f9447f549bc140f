/*
 * Gathers the groups of pictures that register themselves, and runs the chosen ones for the
 * `shots` command. Each group draws on a studio of its own, which masks its frames and writes them
 * to the folder.
 */
#include "playtest/Shots.h"

#include "engine/core/Errors.h"
#include "playtest/Command.h"

#include <fmt/core.h>

namespace Brindax::Gameplay {

namespace {

/// What a camera cut-out or a rounded corner looks like, over the part of the screen outside the safe area.
constexpr Color32 HARDWARE{12, 10, 14, 255};

struct Request {
    Vec2i Size = Screen().Size;
    float Notch = 0.0f;
    std::vector<ShotGroup::Body> Groups;
};

// The map is created on the first call, because groups in other files register during static
// initialization, whose order between files is not fixed. Its keys are views, so a group's name
// must outlive it.
std::map<std::string_view, ShotGroup::Body>& groups() {
    static std::map<std::string_view, ShotGroup::Body> all;
    return all;
}

Request parseOptions(Command::Arguments options) {
    constexpr std::string_view NOTCH = "notch=";
    Request request;
    for (const std::string_view option : options) {
        if (groups().contains(option)) {
            // A word is tried as a group's name first; what is neither a group nor a notch must be
            // a size.
            request.Groups.push_back(groups()[option]);
        } else if (option.starts_with(NOTCH)) {
            request.Notch = static_cast<float>(ParseInteger(option.substr(NOTCH.size())));
        } else {
            request.Size = ParseSize(option);
        }
    }
    if (request.Groups.empty()) {
        // The map is sorted, so the groups run in the order of their names.
        for (const auto& [name, body] : groups()) request.Groups.push_back(body);
    }
    return request;
}

int takeShots(Command::Arguments arguments) {
    if (arguments.empty()) throw ArgumentError("Name a folder for the pictures.");
    const Request request = parseOptions(arguments.subspan(1));
    for (const ShotGroup::Body group : request.Groups) {
        // A new studio for each group keeps one group's scene and input from reaching the next.
        Studio studio(arguments.front());
        studio.SetScreen(request.Size, request.Notch);
        group(studio);
    }
    return 0;
}

const Command SHOTS("shots", "DIR [WIDTHxHEIGHT] [notch=PIXELS] [GROUP...]", takeShots);

} // namespace

void Studio::Shoot(std::string_view name) {
    Image frame = Screenshot();
    const Rect& safe = GetRuntime().GetScreen().SafeArea;
    for (int y = 0; y < frame.Size.y; ++y) {
        for (int x = 0; x < frame.Size.x; ++x) {
            // Half a pixel is added to test the pixel's center and not its corner.
            if (!safe.Contains(Vec2(x, y) + 0.5f)) frame.At(x, y) = HARDWARE;
        }
    }
    Save(name, frame);
}

void Studio::Save(std::string_view name, const Image& picture) {
    const std::filesystem::path file = mFolder / fmt::format("{}.png", name);
    std::filesystem::create_directories(mFolder);
    picture.SavePng(file.string());
    fmt::print("{}\n", file.string());
}

ShotGroup::ShotGroup(std::string_view name, Body body) {
    groups()[name] = body;
}

} // namespace Brindax::Gameplay
