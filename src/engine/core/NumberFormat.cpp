/*
 * Turns numbers into display text, with the short form built on the fixed one.
 */
#include "engine/core/NumberFormat.h"

#include <fmt/core.h>

#include <cmath>

namespace Brindax::Engine {

std::string FormatFixed(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale;
    // At one decimal, -0.04 rounds to negative zero, which would print a minus sign.
    return fmt::format("{:.{}f}", rounded == 0.0 ? 0.0 : rounded, decimals);
}

std::string FormatShort(double value) {
    std::string text = FormatFixed(value, 1);
    if (text.ends_with(".0")) text.resize(text.size() - 2);
    return text;
}

std::string FormatGrouped(std::int64_t value) {
    std::string text = std::to_string(value);
    const std::size_t firstDigit = value < 0 ? 1 : 0;
    // Works from the right: 1234567 becomes 1234,567 and then 1,234,567.
    for (std::size_t end = text.size(); end > firstDigit + 3; end -= 3) text.insert(end - 3, 1, ',');
    return text;
}

} // namespace Brindax::Engine
