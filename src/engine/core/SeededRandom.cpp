/*
 * Fills a table from a seed, mixes it in four passes, then draws each number by subtracting one
 * entry from another.
 */
#include "engine/core/SeededRandom.h"

#include "engine/core/Math.h"

#include <limits>

namespace Brindax::Engine {

SeededRandom::SeededRandom(int seed) {
    constexpr int GOLDEN_SEED = 161803398;
    // The smallest `int` has no positive counterpart, so `std::abs` would overflow on it.
    const int magnitude = seed == std::numeric_limits<int>::min() ? MODULUS : std::abs(seed);
    int previous = GOLDEN_SEED - magnitude;
    int next = 1;
    mState[LENGTH] = previous;
    for (int i = 1; i < LENGTH; ++i) {
        const int index = 21 * i % LENGTH;
        mState[index] = next;
        next = subtract(previous, next);
        previous = mState[index];
    }
    for (int pass = 0; pass < 4; ++pass) {
        for (int i = 1; i <= LENGTH; ++i) mState[i] = subtract(mState[i], mState[1 + (i + 30) % LENGTH]);
    }
}

int SeededRandom::NextRaw() {
    mFirst = mFirst % LENGTH + 1;
    mSecond = mSecond % LENGTH + 1;
    // The result replaces the entry it came from, so later draws build on it.
    return mState[mFirst] = subtract(mState[mFirst], mState[mSecond]);
}

int SeededRandom::subtract(int a, int b) {
    const int difference = WrappingSubtract(a, b);
    // Adding the modulus brings a negative difference back into range.
    return difference < 0 ? difference + MODULUS : difference;
}

} // namespace Brindax::Engine
