/*
 * Keeps a table of line drawings on a 24-unit grid and paints the one whose key the element holds.
 * The table is built on the first paint and shared by all icons, so painting scales copies of its
 * points and leaves the table alone. The grid is fitted to the largest square in the middle of the
 * box, and the line width scales with it, so an icon keeps its proportions at any size.
 */
#include "presentation/MenuIcon.h"

#include "engine/ui/Painter.h"

#include <map>

namespace Brindax::Gameplay {

namespace {

/// The icons are drawn on a square grid of this size, with y downward. It is also their size in panel units.
constexpr float GRID = 24.0f;
constexpr float LINE_WIDTH = 2.2f;

struct Circle {
    Vec2 Center;
    float Radius;
};

using Polyline = std::vector<Vec2>;

struct Drawing {
    std::vector<Circle> Circles;
    std::vector<Polyline> Lines;
};

// Two rings and eight teeth, 45 degrees apart. Each tooth is a short line from 7 to 10 units from
// the centre, just outside the ring of radius 6.
Drawing cogwheel() {
    constexpr int SPOKES = 8;
    const Vec2 center(GRID / 2.0f);
    Drawing drawing{.Circles = {{center, 6}, {center, 2}}};
    for (int spoke = 0; spoke < SPOKES; ++spoke) {
        const Vec2 direction = DirectionOf(static_cast<float>(spoke) * 360.0f / SPOKES);
        drawing.Lines.push_back({center + direction * 7.0f, center + direction * 10.0f});
    }
    return drawing;
}

const std::map<std::string_view, Drawing>& drawings() {
    // clang-format off
    static const Drawing CROSSHAIR{{{{12, 12}, 7}},
        {{{12, 1}, {12, 6}}, {{12, 18}, {12, 23}}, {{1, 12}, {6, 12}}, {{18, 12}, {23, 12}}}};
    // Each entry gives its circles, then its lines. The points of a line are joined in order, and
    // an outline closes by returning to its first point, as in "store". The keys are views of
    // literals, which last as long as the table.
    static const std::map<std::string_view, Drawing> DRAWINGS{
        {"home", {{}, {{{2, 11}, {12, 2}, {22, 11}},
                       {{5, 10}, {5, 22}, {10, 22}, {10, 15}, {14, 15}, {14, 22}, {19, 22}, {19, 10}}}}},
        {"left", {{}, {{{21, 12}, {3, 12}, {10, 5}}, {{3, 12}, {10, 19}}}}},
        {"right", {{}, {{{3, 12}, {21, 12}, {14, 5}}, {{21, 12}, {14, 19}}}}},
        {"jump", {{}, {{{12, 22}, {12, 3}, {5, 10}}, {{12, 3}, {19, 10}}}}},
        {"pause", {{}, {Polyline{{8, 4}, {8, 20}}, Polyline{{16, 4}, {16, 20}}}}},
        {"store", {{}, {{{4, 8}, {20, 8}, {22, 21}, {2, 21}, {4, 8}},
                        {{8, 10}, {8, 5}, {10, 2}, {14, 2}, {16, 5}, {16, 10}}}}},
        {"online", {{{{12, 12}, 9}},
                    {{{3, 12}, {21, 12}},
                     {{12, 3}, {8, 7}, {7, 12}, {8, 17}, {12, 21}, {16, 17}, {17, 12}, {16, 7}, {12, 3}}}}},
        {"players", {{{{8, 7}, 3}, {{17, 8}, 3}},
                     {{{2, 21}, {3, 16}, {6, 13}, {10, 13}, {13, 16}, {14, 21}, {2, 21}},
                      {{14, 14}, {19, 14}, {22, 18}, {22, 21}, {17, 21}}}}},
        {"fire", CROSSHAIR},
        {"center", CROSSHAIR},
        {"rocket", {{}, {{{7, 16}, {12, 5}, {20, 2}, {21, 10}, {12, 18}, {7, 16}, {4, 20}},
                         {{7, 12}, {3, 12}, {2, 18}, {7, 16}},
                         {{15, 15}, {17, 19}, {11, 22}, {12, 18}}}}},
        {"tools", {{}, {{{16, 3}, {13, 6}, {15, 10}, {19, 11}, {22, 8}, {22, 13}, {18, 16}, {14, 15}, {6, 23}, {2, 19},
                         {10, 11}, {9, 7}, {12, 3}, {16, 3}}}}},
        {"flag", {{}, {{{5, 21}, {5, 3}, {12, 5}, {20, 3}, {19, 13}, {12, 15}, {5, 13}}}}},
        {"settings", cogwheel()},
    };
    // clang-format on
    return DRAWINGS;
}

} // namespace

// The key is copied, so the caller's text need not outlive the icon.
MenuIcon::MenuIcon(std::string_view key) : mKey(key) {
    SetPickable(false);
    SetClass("menu-icon");
    SetStyle(&Style::Width, GRID);
    SetStyle(&Style::Height, GRID);
    // Keeps a crowded row from squeezing the icon.
    SetStyle(&Style::FlexShrink, 0.0f);
}

void MenuIcon::PaintContent(const ContentPainter& painter) const {
    const auto drawing = drawings().find(mKey);
    const float side = std::min(painter.Box.Width, painter.Box.Height);
    if (drawing == drawings().end() || side <= 0.0f) return;

    const float scale = side / GRID;
    // Centres the square: a box of 48 by 24 at (0, 0) gives a side of 24 and an origin of (12, 0).
    const Vec2 origin = painter.Box.Center() - side / 2.0f;
    const Color color = painter.Filter(ResolvedStyle().TextColor);
    for (const Circle& circle : drawing->second.Circles) {
        painter.Target.DrawCircle(origin + circle.Center * scale, circle.Radius * scale, LINE_WIDTH * scale, color);
    }
    for (Polyline line : drawing->second.Lines) {
        for (Vec2& point : line) point = origin + point * scale;
        painter.Target.DrawPolyline(line, LINE_WIDTH * scale, color);
    }
}

} // namespace Brindax::Gameplay
