/*
 * Parses a selector into compounds, one for each word between spaces, and adds up its specificity
 * on the way. Matching then runs from the last compound, which the element itself must meet,
 * outwards through its ancestors.
 */
#include "engine/ui/Selector.h"

#include "engine/ui/StyleText.h"

namespace Brindax::Engine {

namespace {

// The steps of 100 rank the kinds while counts stay below that: ".page button.primary:hover"
// weighs 100 + 1 + 100 + 100 = 301.
constexpr int NAME_WEIGHT = 10000;
constexpr int CLASS_WEIGHT = 100;
constexpr int TYPE_WEIGHT = 1;

ElementState toState(std::string_view text) {
    using enum ElementState;
    constexpr std::pair<std::string_view, ElementState> STATES[]{
        {"hover", Hover}, {"active", Active}, {"focus", Focus}, {"checked", Checked}, {"disabled", Disabled}};
    for (const auto& [name, state] : STATES) {
        if (name == text) return state;
    }
    throw StyleText::Mistake("Unknown state", text);
}

bool isIdentifier(std::string_view text) {
    // The letter is unsigned because `std::isalnum` is undefined for negative values.
    return !text.empty() &&
           std::ranges::all_of(text, [](unsigned char letter) { return std::isalnum(letter) || letter == '-'; });
}

} // namespace

Selector::Selector(std::string_view text) {
    for (const std::string_view compound : StyleText::Split(text, ' ')) addCompound(compound);
}

bool Selector::Matches(const Element& element) const {
    auto wanted = mCompounds.rbegin();
    if (!(wanted++)->Matches(element)) return false;
    for (const Element* ancestor = element.Parent(); ancestor && wanted != mCompounds.rend();
         ancestor = ancestor->Parent()) {
        // Taking the nearest ancestor that fits is enough, since it leaves the most ancestors for
        // the compounds still to come. Ancestors that do not fit are passed over.
        if (wanted->Matches(*ancestor)) ++wanted;
    }
    return wanted == mCompounds.rend();
}

// An empty name or type accepts every element, as do empty lists.
bool Selector::Compound::Matches(const Element& element) const {
    return std::ranges::all_of(Classes, [&](const std::string& name) { return element.HasClass(name); }) &&
           (Name.empty() || Name == element.Name()) && (Type.empty() || Type == element.TypeName()) &&
           std::ranges::all_of(States, [&](ElementState state) { return element.HasState(state); });
}

void Selector::addCompound(std::string_view text) {
    constexpr std::string_view MARKS = ".#:";
    Compound& compound = mCompounds.emplace_back();
    for (std::string_view rest = text; !rest.empty();) {
        // Searching from 1 skips the piece's own mark: "button.primary:hover" gives "button",
        // ".primary" and ":hover". A type can therefore only come first, and a lone mark leaves an
        // empty word, which throws below.
        const std::string_view piece = rest.substr(0, rest.find_first_of(MARKS, 1));
        rest.remove_prefix(piece.size());
        const char mark = piece.front();
        const bool isType = MARKS.find(mark) == std::string_view::npos;
        const std::string_view word = isType ? piece : piece.substr(1);
        if (!isIdentifier(word)) throw StyleText::Mistake("Cannot read the selector", text);

        if (isType) compound.Type = word;
        if (mark == '#') compound.Name = word;
        if (mark == '.') compound.Classes.emplace_back(word);
        if (mark == ':') compound.States.push_back(toState(word));
        mSpecificity += isType ? TYPE_WEIGHT : mark == '#' ? NAME_WEIGHT : CLASS_WEIGHT;
    }
}

} // namespace Brindax::Engine
