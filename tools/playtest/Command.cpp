/*
 * Keeps a table from command name to command, runs the one that the first argument names and hands
 * it the remaining arguments. Each `Command` enters itself in the table when it is constructed, so
 * the commands must exist before `Dispatch` is called. The parsers throw on bad text, and
 * `Dispatch` turns that into a message, the usage list and status 2.
 */
#include "playtest/Command.h"

#include "engine/core/Errors.h"

#include <fmt/core.h>

#include <charconv>
#include <map>

namespace Brindax::Gameplay {

namespace {

constexpr int USAGE_STATUS = 2;
constexpr int LONGEST_SIDE = 8192;

// Built on the first call, so static commands in other files can register whatever order their
// files are initialized in.
std::map<std::string_view, const Command*>& commands() {
    static std::map<std::string_view, const Command*> all;
    return all;
}

} // namespace

Command::Command(std::string_view name, std::string_view usage, Body body) : mName(name), mUsage(usage), mBody(body) {
    commands()[name] = this;
}

int Command::Dispatch(Arguments arguments) {
    try {
        if (!arguments.empty() && commands().contains(arguments.front())) {
            return commands()[arguments.front()]->mBody(arguments.subspan(1));
        }
    } catch (const Engine::ArgumentError& mistake) {
        // Goes on to the usage list below, while other exceptions return 1 at once.
        fmt::print(stderr, "{}\n", mistake.what());
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
    for (const auto& [name, command] : commands())
        fmt::print(stderr, "usage: playtest {} {}\n", command->mName, command->mUsage);
    return USAGE_STATUS;
}

int ParseInteger(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Rejects "12px", which stops at the p, as well as empty and overflowing text.
    if (result.ec != std::errc() || result.ptr != end)
        throw Engine::ArgumentError(fmt::format("Not an integer: {}", text));
    return value;
}

Vec2i ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) throw Engine::ArgumentError(fmt::format("Not a size: {}", text));
    // Splits at the first x, so "1x2x3" fails on "2x3".
    const Vec2i size(ParseInteger(text.substr(0, cross)), ParseInteger(text.substr(cross + 1)));
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > LONGEST_SIDE) {
        throw Engine::ArgumentError(fmt::format("A side has from 1 to {} pixels.", LONGEST_SIDE));
    }
    return size;
}

} // namespace Brindax::Gameplay
