#pragma once

#include "engine/resources/Resources.h"
#include "engine/ui/StyleSheet.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace Brindax::Engine {

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << "{" << rect.X << ", " << rect.Y << ", " << rect.Width << ", " << rect.Height << "}";
}

} // namespace Brindax::Engine

namespace Brindax::Gameplay {

/// A document of its own on a 1280x720 screen, whose panel is 800 by 450 units.
class UiTest : public testing::Test, protected Driver {
protected:
    /// The root of a new document, styled by `css` after the widgets' own rules.
    Element& build(std::string_view css = {}) {
        UiDocument& document = CreateObject("Interface").Add<UiDocument>();
        if (!css.empty()) document.AddStyleSheet(parse(css));
        return document.Root();
    }

    StyleSheetPtr parse(std::string_view css, std::string_view file = "test.css") {
        return StyleSheet::Parse(GetRuntime().GetResources(), file, css);
    }

    /// Runs the frame that styles and lays out what was built.
    Element& settle(Element& element) {
        RunFrames();
        return element;
    }
};

} // namespace Brindax::Gameplay
