#pragma once

#include <cstdint>
#include <string>

namespace Brindax::Engine {

// Numbers as people read them: halves round away from zero, and there is no negative zero.

/// Exactly `decimals` decimals: the patterns "0" and "0.0".
std::string FormatFixed(double value, int decimals);

/// One decimal, or none for a whole number: the pattern "0.#".
std::string FormatShort(double value);

/// With a comma between groups of three digits.
std::string FormatGrouped(std::int64_t value);

} // namespace Brindax::Engine
