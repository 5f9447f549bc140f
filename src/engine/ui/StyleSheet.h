#pragma once

#include "engine/ui/Selector.h"

#include <limits>

namespace Brindax::Engine {

class Resources;
struct StyleSheet;
using StyleSheetPtr = std::shared_ptr<const StyleSheet>;

/// The panel sizes at which a rule holds.
struct MediaQuery {
    Vec2 MinSize{0.0f};
    Vec2 MaxSize{std::numeric_limits<float>::infinity()};
    /// A square panel is not landscape.
    std::optional<bool> IsLandscape;

    bool Matches(Vec2 panelSize) const;
};

struct StyleRule {
    Selector Subject;
    MediaQuery Media;
    std::vector<Declaration> Declarations;
};

/// Rules in a subset of CSS. The more specific rule wins, and of two that are as specific the later one.
///
/// Selectors: lists of descendant chains of `type`, `#name`, `.class` and the states `:hover`, `:active`, `:focus`,
///   `:checked` and `:disabled`. The types are element, label, button, toggle, slider, scroll-view and picture.
/// `@import "UI/Theme";` takes over another sheet's rules and variables.
/// `:root { --name: value; }` declares variables, for the lines after it to use as `var(--name)`.
/// `@media (orientation: portrait) and (max-width: 500px) { ... }` also knows landscape, min-width, min-height and
///   max-height, all of the panel.
///
/// A px is a panel unit. Colours are #rgb, #rrggbb, #rrggbbaa, rgba(r, g, b, a) or transparent.
///
/// Layout. Every element is a flex box whose size includes its border and padding. Unlike on the web, it is a COLUMN
/// and does NOT SHRINK unless told to (scroll views do), and then down to its minimum size, whatever its content. An
/// absolute element is placed inside its parent's border, and on an axis without insets by the parent's alignment.
///   display: flex | none          position: relative | absolute     inset, top, right, bottom, left
///   flex-direction: row | column  flex-wrap: wrap | nowrap (rows)   gap, row-gap, column-gap
///   flex-grow, flex-shrink, flex-basis;  flex: N (grow N, shrink 1, basis 0)
///   justify-content: flex-start | center | flex-end | space-between
///   align-items, align-self: flex-start | center | flex-end | stretch
///   width, height, min-width, min-height, max-width, max-height (px, % or auto);  aspect-ratio: N
///   margin (px, % or auto) and padding (px): one to four values, or -top, -right, -bottom, -left
/// Text, all inherited. It is always centred vertically in its box.
///   color, font-size, letter-spacing    text-align: left | center | right    white-space: normal | nowrap
///   text-outline: WIDTH COLOUR | none   text-shadow: X Y COLOUR | none
/// Paint.
///   background: COLOUR | linear-gradient(TOP, BOTTOM)      border: WIDTH COLOUR | none;  border-width, border-color
///   background-image: url("UI/picture") | none, centred, with background-size: cover | contain
///   border-radius: one to four values (999px makes a pill or a disc)      overflow: visible | hidden
///   box-shadow: X Y [BLUR] COLOUR | none     outline: WIDTH COLOUR | none;  outline-offset
///   translate: X Y (px, or % of the own size)     opacity     filter: brightness(N) saturate(N) | none
///   transition: 0.1s, for background, border-color, box-shadow, translate, opacity and filter together
struct StyleSheet {
    std::vector<StyleRule> Rules;

    /// The sheet at a resource path without its ".css", or none when it is missing.
    static StyleSheetPtr Load(Resources& resources, std::string_view path);
    /// A mistake throws an `InvalidOperationError` that begins with `file` and the line.
    static StyleSheetPtr Parse(Resources& resources, std::string_view file, std::string_view text);
};

} // namespace Brindax::Engine
