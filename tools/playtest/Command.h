#pragma once

#include "Gameplay.h"

#include <span>
#include <string_view>

namespace Brindax::Gameplay {

/// One command of `playtest`. Each has a file of its own that defines one static `Command`.
class Command {
public:
    using Arguments = std::span<const std::string_view>;
    /// Returns the exit status. An `ArgumentError` prints the usage.
    using Body = int (*)(Arguments);

    Command(std::string_view name, std::string_view usage, Body body);

    /// Runs the command that the first argument names.
    static int Dispatch(Arguments arguments);

private:
    std::string_view mName;
    std::string_view mUsage;
    Body mBody;
};

/// Fails with an `ArgumentError` unless the whole text is a 32-bit integer.
int ParseInteger(std::string_view text);
/// Fails with an `ArgumentError` unless the text is WIDTHxHEIGHT, each side from 1 to 8192 pixels.
Vec2i ParseSize(std::string_view text);

} // namespace Brindax::Gameplay
