#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

/// The small pieces of reading a style sheet.
namespace Brindax::Engine::StyleText {

/// Something that a sheet may not say. The parser adds where it stands.
class Mistake final : public std::runtime_error {
public:
    /// Reads: problem "text".
    Mistake(std::string_view problem, std::string_view text);
};

std::string_view Trim(std::string_view text);
/// The trimmed pieces that are not empty. Nothing inside parentheses is split; ' ' stands for all white space.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// What stands in the parentheses when `text` reads function(...).
std::optional<std::string_view> ArgumentOf(std::string_view function, std::string_view text);
std::string_view Unquote(std::string_view text);
/// A number, which `unit` may follow.
float ToNumber(std::string_view text, std::string_view unit = "px");

} // namespace Brindax::Engine::StyleText
