/*
 * Defines colours as shares from 0 to 1 and groups them in threes for the lit, shaded and glossy
 * parts of a shape. All of it is constant expressions, so a fighter can build its own constants
 * from it.
 */
#pragma once

namespace Brindax::Bake {

struct Color {
    double R = 0;
    double G = 0;
    double B = 0;
    double A = 1;

    constexpr Color WithAlpha(double alpha) const { return {R, G, B, alpha}; }
};

/// From 0xRRGGBB.
constexpr Color Rgb(unsigned hex) {
    // Alpha keeps its default of 1. 0xff8000 gives 1, 0.502 and 0.
    return {(hex >> 16 & 255) / 255.0, (hex >> 8 & 255) / 255.0, (hex & 255) / 255.0};
}

constexpr Color Mix(Color from, Color to, double share) {
    // A share of 0 gives `from` and 1 gives `to`; nothing clamps it. Alpha is blended too.
    const auto mix = [share](double a, double b) { return a + (b - a) * share; };
    return {mix(from.R, to.R), mix(from.G, to.G), mix(from.B, to.B), mix(from.A, to.A)};
}

/// The three tones of a material.
struct Tones {
    // The palette fills these by position, so changing their order would swap tones without an
    // error.
    Color Base;
    Color Shadow;
    Color Highlight;
};

namespace Palette {
inline constexpr Color INK = Rgb(0x2b1433);
inline constexpr Color PAPER = Rgb(0xffffff);
inline constexpr Color MOUTH = Rgb(0x6b1840);

inline constexpr Tones WHITE{Rgb(0xfffdf6), Rgb(0xd3cbe6), PAPER};
inline constexpr Tones CREAM{Rgb(0xfff1cf), Rgb(0xe6c493), PAPER};
inline constexpr Tones MINT{Rgb(0x5cedb2), Rgb(0x22b591), Rgb(0xdcfff0)};
inline constexpr Tones SLIME{Rgb(0x9be22d), Rgb(0x55a82b), Rgb(0xe6ff9e)};
inline constexpr Tones YELLOW{Rgb(0xffd63d), Rgb(0xeb9a1f), Rgb(0xfff7bd)};
inline constexpr Tones ORANGE{Rgb(0xff9430), Rgb(0xde5a1e), Rgb(0xffdb9c)};
inline constexpr Tones RED{Rgb(0xf5483f), Rgb(0xb72443), Rgb(0xffb09c)};
inline constexpr Tones PINK{Rgb(0xff85a8), Rgb(0xdb4f85), Rgb(0xffd3df)};
inline constexpr Tones VIOLET{Rgb(0xab6bfa), Rgb(0x7640cf), Rgb(0xe5cbff)};
inline constexpr Tones BLUE{Rgb(0x4fb4ff), Rgb(0x2f74d6), Rgb(0xcdefff)};
inline constexpr Tones WATER{Rgb(0xa9ecf5), Rgb(0x5cbfdd), PAPER};
inline constexpr Tones WOOD{Rgb(0xb5743f), Rgb(0x7f4631), Rgb(0xe3ad72)};
inline constexpr Tones STEEL{Rgb(0xb4bfd4), Rgb(0x757c9f), Rgb(0xf3f8ff)};
inline constexpr Tones CHARCOAL{Rgb(0x524a6b), Rgb(0x38304d), Rgb(0x9a94b8)};
} // namespace Palette

/// Three tones for a material that the palette lacks.
constexpr Tones TonesOf(Color base) {
    // The shadow goes 30% of the way to a dark violet and the highlight 60% of the way to white,
    // which takes a channel of 0.5 to 0.8.
    return {base, Mix(base, Rgb(0x4a1f66), 0.3), Mix(base, Palette::PAPER, 0.6)};
}

} // namespace Brindax::Bake
