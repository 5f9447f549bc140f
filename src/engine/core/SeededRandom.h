#pragma once

#include <array>

namespace Brindax::Engine {

/// Knuth's subtractive generator. Maps follow from its sequence, so the sequence must never change.
class SeededRandom {
public:
    explicit SeededRandom(int seed);

    /// The raw sample, which the other draws scale.
    int NextRaw();
    /// From 0 up to, but not including, 1.
    double NextDouble() { return NextRaw() * (1.0 / MODULUS); }
    /// From 0 up to, but not including, `end`.
    int Next(int end) { return static_cast<int>(NextDouble() * end); }
    /// From `first` up to, but not including, `end`.
    int Next(int first, int end) { return first + Next(end - first); }
    /// One of `items`, which must not be empty, by a draw of `Next(size)`.
    template <typename Items>
    const auto& Pick(const Items& items) {
        return items[static_cast<std::size_t>(Next(static_cast<int>(items.size())))];
    }

private:
    static constexpr int MODULUS = 2147483647;
    static constexpr int LENGTH = 55;

    static int subtract(int a, int b);

    std::array<int, LENGTH + 1> mState{};
    int mFirst = 0;
    int mSecond = 21;
};

} // namespace Brindax::Engine
