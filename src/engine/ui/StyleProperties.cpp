/*
 * Turns the text of one property into declarations, each a typed value for one field of Style.
 * ParseProperty looks the name up in the READERS table and hands its reader a Value, which carries
 * the text, its words and the declarations gathered so far. A reader may first reshape the words;
 * they are then converted by the type of the field they go to. Whatever cannot be read is thrown
 * as a Mistake, so the caller gets a full result or none.
 */
#include "engine/ui/StyleProperties.h"

#include "engine/resources/Resources.h"
#include "engine/ui/StyleText.h"

#include <charconv>

namespace Brindax::Engine {

namespace {

using namespace StyleText;

// Colour channels are written from 0 to 255 and kept from 0 to 1.
constexpr float FULL_CHANNEL = 255.0f;

// Brings the short forms to eight digits first: three digits are doubled, and six get an opaque
// alpha. So "f80" becomes "ff8800" and then "ff8800ff", which gives 1, 0.533, 0 and 1. Any length
// but three, six or eight is refused.
std::optional<Color> hexColor(std::string_view digits) {
    std::string full;
    for (const char digit : digits) full.append(digits.size() == 3 ? 2 : 1, digit);
    if (full.size() == 6) full += "ff";
    std::uint32_t bits = 0;
    const char* end = full.data() + full.size();
    // With the length tested first, the digits cannot overflow 32 bits. A character that is no hex
    // digit stops from_chars before the end.
    if (full.size() != 8 || std::from_chars(full.data(), end, bits, 16).ptr != end) return std::nullopt;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / FULL_CHANNEL; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

// Text that is not rgba(...) yields no channels and so fails the count. The empty unit refuses
// "px", and alpha is not divided: "rgba(255, 0, 0, 0.5)" gives 1, 0, 0 and 0.5. A channel that is
// no number throws instead of returning nullopt.
std::optional<Color> rgbaColor(std::string_view text) {
    const auto channels = Split(ArgumentOf("rgba", text).value_or(""), ',');
    if (channels.size() != 4) return std::nullopt;
    return Color{ToNumber(channels[0], "") / FULL_CHANNEL, ToNumber(channels[1], "") / FULL_CHANNEL,
                 ToNumber(channels[2], "") / FULL_CHANNEL, ToNumber(channels[3], "")};
}

// Has no body, so a field of a new type needs its own specialisation before Value::Read can fill
// it.
template <typename T>
T convert(std::string_view text);

template <>
float convert(std::string_view text) {
    return ToNumber(text);
}

template <>
Dimension convert(std::string_view text) {
    // "auto" is the default Dimension, "50%" a percentage of 50, and "12px" or "12" a plain 12.
    if (text == "auto") return {};
    return text.ends_with('%') ? Dimension::Percent(ToNumber(text, "%")) : Dimension(ToNumber(text));
}

template <>
Color convert(std::string_view text) {
    if (text == "transparent") return TRANSPARENT;
    if (const auto color = text.starts_with('#') ? hexColor(text.substr(1)) : rgbaColor(text)) return *color;
    throw Mistake("Expected a colour in place of", text);
}

/// The words of one value, and the declarations that are made of them.
struct Value {
    Resources& Files;
    std::string_view Text;
    // Initialised from Text, so it must stay declared after it. Readers may replace or add words
    // before they are converted. "1px rgba(0, 0, 0, 1)" makes two words.
    std::vector<std::string_view> Words = Split(Text, ' ');
    std::vector<Declaration> Declarations;

    // The type_identity_t keeps `value` out of the deduction: T comes from the field alone, and an
    // argument such as nullptr converts to it.
    template <typename T, typename Group>
    void Set(T Group::*property, std::type_identity_t<T> value) {
        Declarations.emplace_back(StyleSetting<T>{property, std::move(value)});
    }
    template <typename T, typename Group>
    void Read(T Group::*property, std::string_view word) {
        Set(property, convert<T>(word));
    }
    // Quotes the whole text rather than Words, which a reader may have changed by then.
    void Require(bool condition) const {
        if (!condition) throw Mistake("Cannot read the value", Text);
    }
};

using Reader = void (*)(Value&);

/// One word for each property.
template <auto... PROPERTIES>
void sequence(Value& value) {
    // The count must match exactly, because the fold below indexes Words unchecked.
    value.Require(value.Words.size() == sizeof...(PROPERTIES));
    // The comma operator runs from left to right, so the words go to the properties in the order
    // of the template arguments.
    std::size_t index = 0;
    (value.Read(PROPERTIES, value.Words[index++]), ...);
}

// "none" declares the default of each property rather than nothing, so that it can replace a value
// set elsewhere.
template <auto... PROPERTIES>
void sequenceOrNone(Value& value) {
    if (value.Text != "none") return sequence<PROPERTIES...>(value);
    (value.Set(PROPERTIES, Style().*PROPERTIES), ...);
}

/// Clockwise; a side that is left out repeats the opposite one.
template <auto... SIDES>
void sides(Value& value) {
    // An empty value must stop here, since the loop below copies the first word.
    value.Require(!value.Words.empty());
    // Three words repeat the second, fewer repeat the first: "1" becomes 1 1 1 1, "1 2" becomes 1
    // 2 1 2, and "1 2 3" becomes 1 2 3 2. For the two fields of gap, "4" becomes 4 4.
    auto& words = value.Words;
    while (words.size() < sizeof...(SIDES)) words.push_back(std::string_view(words[words.size() == 3 ? 1 : 0]));
    // Surplus words are refused by the count in there.
    sequence<SIDES...>(value);
}

// Compares the whole text, so a second word is a mistake. With the table as a template argument,
// each instance is a plain function that fits Reader.
template <auto PROPERTY, const auto& CHOICES>
void keyword(Value& value) {
    const auto choice = std::ranges::find_if(CHOICES, [&](const auto& entry) { return entry.first == value.Text; });
    value.Require(choice != std::end(CHOICES));
    value.Set(PROPERTY, choice->second);
}

template <typename T>
using Choice = std::pair<std::string_view, T>;

// In these tables the bool is what the field stores: "none" puts false into IsDisplayed.
constexpr Choice<bool> DISPLAYS[]{{"flex", true}, {"none", false}};
constexpr Choice<bool> POSITIONS[]{{"absolute", true}, {"relative", false}};
constexpr Choice<bool> DIRECTIONS[]{{"row", true}, {"column", false}};
constexpr Choice<bool> WRAPS[]{{"wrap", true}, {"nowrap", false}};
constexpr Choice<bool> WHITE_SPACES[]{{"normal", true}, {"nowrap", false}};
constexpr Choice<bool> OVERFLOWS[]{{"hidden", true}, {"visible", false}};
constexpr Choice<ImageFit> FITS[]{{"cover", ImageFit::Cover}, {"contain", ImageFit::Contain}};
constexpr Choice<Alignment> TEXT_ALIGNMENTS[]{
    {"left", Alignment::Start}, {"center", Alignment::Center}, {"right", Alignment::End}};
constexpr Choice<Alignment> JUSTIFICATIONS[]{{"flex-start", Alignment::Start},
                                             {"center", Alignment::Center},
                                             {"flex-end", Alignment::End},
                                             {"space-between", Alignment::SpaceBetween}};
constexpr Choice<Alignment> ALIGNMENTS[]{{"flex-start", Alignment::Start},
                                         {"center", Alignment::Center},
                                         {"flex-end", Alignment::End},
                                         {"stretch", Alignment::Stretch}};

// "flex: 2" sets grow 2, shrink 1 and basis 0; more than one word is refused.
void flex(Value& value) {
    sequence<&Style::FlexGrow>(value);
    value.Set(&Style::FlexShrink, 1.0f);
    value.Set(&Style::FlexBasis, 0.0f);
}

// A plain colour becomes both ends of the gradient. Split leaves the commas inside rgba(...)
// alone, and a gradient must have exactly two stops.
void background(Value& value) {
    const auto stops = ArgumentOf("linear-gradient", value.Text);
    value.Words = stops ? Split(*stops, ',') : std::vector{value.Text, value.Text};
    sequence<&Style::BackgroundTop, &Style::BackgroundBottom>(value);
}

// "none" declares a null texture. A path without quotes is refused by Unquote.
void backgroundImage(Value& value) {
    const auto path = ArgumentOf("url", value.Text);
    value.Require(path || value.Text == "none");
    value.Set(&Style::BackgroundImage, path ? value.Files.LoadTexture(Unquote(*path)) : nullptr);
}

void boxShadow(Value& value) {
    // The blur may be left out: "0 4px #000" becomes 0, 4px, 0 and #000.
    if (value.Words.size() == 3) value.Words.insert(value.Words.end() - 1, "0");
    sequenceOrNone<&Style::ShadowX, &Style::ShadowY, &Style::ShadowBlur, &Style::ShadowColor>(value);
}

// Declares both neutral values first, so a function that is not named goes back to 1.
// "brightness(1.2)" gives brightness 1, saturation 1 and then brightness 1.2, so the order of the
// declarations matters.
void filter(Value& value) {
    value.Set(&Style::Brightness, 1.0f);
    value.Set(&Style::Saturation, 1.0f);
    if (value.Text == "none") return;
    for (const std::string_view word : value.Words) {
        const auto brightness = ArgumentOf("brightness", word);
        const auto saturation = ArgumentOf("saturate", word);
        value.Require(brightness || saturation);
        if (brightness) value.Read(&Style::Brightness, *brightness);
        if (saturation) value.Read(&Style::Saturation, *saturation);
    }
}

// Takes seconds: "0.1s" and "0.1" both give 0.1, while "100ms" is refused.
void transition(Value& value) {
    value.Set(&Style::TransitionSeconds, ToNumber(value.Text, "s"));
}

// The fields stand in the order of the words: clockwise from the top for sides, and from the top
// left for radii. A property that an existing reader fits needs only a row here.
constexpr Choice<Reader> READERS[]{
    {"display", keyword<&Style::IsDisplayed, DISPLAYS>},
    {"position", keyword<&Style::IsAbsolute, POSITIONS>},
    {"inset", sides<&Style::Top, &Style::Right, &Style::Bottom, &Style::Left>},
    {"top", sequence<&Style::Top>},
    {"right", sequence<&Style::Right>},
    {"bottom", sequence<&Style::Bottom>},
    {"left", sequence<&Style::Left>},
    {"flex-direction", keyword<&Style::IsRow, DIRECTIONS>},
    {"flex-wrap", keyword<&Style::Wraps, WRAPS>},
    {"gap", sides<&Style::RowGap, &Style::ColumnGap>},
    {"row-gap", sequence<&Style::RowGap>},
    {"column-gap", sequence<&Style::ColumnGap>},
    {"flex", flex},
    {"flex-grow", sequence<&Style::FlexGrow>},
    {"flex-shrink", sequence<&Style::FlexShrink>},
    {"flex-basis", sequence<&Style::FlexBasis>},
    {"justify-content", keyword<&Style::JustifyContent, JUSTIFICATIONS>},
    {"align-items", keyword<&Style::AlignItems, ALIGNMENTS>},
    {"align-self", keyword<&Style::AlignSelf, ALIGNMENTS>},
    {"width", sequence<&Style::Width>},
    {"height", sequence<&Style::Height>},
    {"min-width", sequence<&Style::MinWidth>},
    {"min-height", sequence<&Style::MinHeight>},
    {"max-width", sequence<&Style::MaxWidth>},
    {"max-height", sequence<&Style::MaxHeight>},
    {"aspect-ratio", sequence<&Style::AspectRatio>},
    {"margin", sides<&Style::MarginTop, &Style::MarginRight, &Style::MarginBottom, &Style::MarginLeft>},
    {"margin-top", sequence<&Style::MarginTop>},
    {"margin-right", sequence<&Style::MarginRight>},
    {"margin-bottom", sequence<&Style::MarginBottom>},
    {"margin-left", sequence<&Style::MarginLeft>},
    {"padding", sides<&Style::PaddingTop, &Style::PaddingRight, &Style::PaddingBottom, &Style::PaddingLeft>},
    {"padding-top", sequence<&Style::PaddingTop>},
    {"padding-right", sequence<&Style::PaddingRight>},
    {"padding-bottom", sequence<&Style::PaddingBottom>},
    {"padding-left", sequence<&Style::PaddingLeft>},
    {"color", sequence<&Style::TextColor>},
    {"font-size", sequence<&Style::FontSize>},
    {"letter-spacing", sequence<&Style::LetterSpacing>},
    {"text-align", keyword<&Style::TextAlign, TEXT_ALIGNMENTS>},
    {"white-space", keyword<&Style::WrapsText, WHITE_SPACES>},
    {"text-outline", sequenceOrNone<&Style::TextOutlineWidth, &Style::TextOutlineColor>},
    {"text-shadow", sequenceOrNone<&Style::TextShadowX, &Style::TextShadowY, &Style::TextShadowColor>},
    {"background", background},
    {"background-image", backgroundImage},
    {"background-size", keyword<&Style::BackgroundFit, FITS>},
    {"border", sequenceOrNone<&Style::BorderWidth, &Style::BorderColor>},
    {"border-width", sequence<&Style::BorderWidth>},
    {"border-color", sequence<&Style::BorderColor>},
    {"border-radius",
     sides<&Style::TopLeftRadius, &Style::TopRightRadius, &Style::BottomRightRadius, &Style::BottomLeftRadius>},
    {"overflow", keyword<&Style::ClipsContent, OVERFLOWS>},
    {"box-shadow", boxShadow},
    {"outline", sequenceOrNone<&Style::OutlineWidth, &Style::OutlineColor>},
    {"outline-offset", sequence<&Style::OutlineOffset>},
    {"translate", sequenceOrNone<&Style::TranslateX, &Style::TranslateY>},
    {"opacity", sequence<&Style::Opacity>},
    {"filter", filter},
    {"transition", transition},
};

} // namespace

// The Value only views `text`, which need not outlive the call, since the declarations hold
// converted values.
std::vector<Declaration> ParseProperty(Resources& resources, std::string_view name, std::string_view text) {
    const auto* property = std::ranges::find(READERS, name, &Choice<Reader>::first);
    if (property == std::end(READERS)) throw Mistake("Unknown property", name);
    Value value{resources, text};
    property->second(value);
    // A member is not moved implicitly on return; without std::move the vector would be copied.
    return std::move(value.Declarations);
}

} // namespace Brindax::Engine
