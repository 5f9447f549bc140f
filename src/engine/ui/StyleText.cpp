/*
 * Holds the text helpers that the style parsers share. The functions return views into their
 * argument, so the caller must keep that text alive, and bad input is thrown as a Mistake that
 * quotes it.
 */
#include "engine/ui/StyleText.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace Brindax::Engine::StyleText {

namespace {

bool isSpace(char letter) {
    return letter == ' ' || letter == '\t' || letter == '\r' || letter == '\n';
}

} // namespace

Mistake::Mistake(std::string_view problem, std::string_view text)
    : std::runtime_error(fmt::format("{} \"{}\".", problem, text)) {}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    const auto endPiece = [&](std::size_t end) {
        if (const auto piece = Trim(text.substr(start, end - start)); !piece.empty()) pieces.push_back(piece);
        start = end + 1;
    };
    int depth = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        // Makes any white space count as ' ', so that a value may run over several lines.
        const char letter = isSpace(text[index]) ? ' ' : text[index];
        if (letter == '(') ++depth;
        if (letter == ')') --depth;
        if (letter == separator && depth == 0) endPiece(index);
    }
    // No separator follows the last piece.
    endPiece(text.size());
    return pieces;
}

std::optional<std::string_view> ArgumentOf(std::string_view function, std::string_view text) {
    if (!text.starts_with(function)) return std::nullopt;
    text.remove_prefix(function.size());
    // Both tests together ensure two characters, so the subtraction below cannot wrap.
    if (!text.starts_with('(') || !text.ends_with(')')) return std::nullopt;
    return Trim(text.substr(1, text.size() - 2));
}

std::string_view Unquote(std::string_view text) {
    // A lone quote would pass both other tests, hence the size.
    if (text.size() < 2 || !text.starts_with('"') || !text.ends_with('"'))
        throw Mistake("Expected quotes around", text);
    return text.substr(1, text.size() - 2);
}

float ToNumber(std::string_view text, std::string_view unit) {
    float number = 0.0f;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // What from_chars left over must be empty or exactly the unit: "12" and "12px" pass, "12em"
    // and "12 px" do not. It also reads "inf" and "nan", which isfinite refuses.
    const std::string_view rest(result.ptr, end);
    if (result.ec != std::errc() || !std::isfinite(number) || (!rest.empty() && rest != unit)) {
        throw Mistake("Expected a number in place of", text);
    }
    return number;
}

} // namespace Brindax::Engine::StyleText
