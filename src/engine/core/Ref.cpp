/*
 * Keeps a generation counter per slot, by which a stored lifetime can tell whether its object
 * still exists.
 */
#include "engine/core/Ref.h"

#include <vector>

namespace Brindax::Engine {

namespace {

// Generations start at 1, so that a default Lifetime is never alive.
constinit std::vector<std::uint32_t> gGenerations;
constinit std::vector<std::uint32_t> gFreeIndices;

} // namespace

bool Lifetime::IsAlive() const {
    return Index < gGenerations.size() && gGenerations[Index] == Generation;
}

Tracked::Tracked() {
    if (gFreeIndices.empty()) {
        gFreeIndices.push_back(static_cast<std::uint32_t>(gGenerations.size()));
        gGenerations.push_back(1);
    }
    mLifetime = {gFreeIndices.back(), gGenerations[gFreeIndices.back()]};
    gFreeIndices.pop_back();
}

Tracked::~Tracked() {
    // A lifetime of generation 1 stops matching once the counter reads 2, even after another
    // object takes the slot.
    ++gGenerations[mLifetime.Index];
    gFreeIndices.push_back(mLifetime.Index);
}

} // namespace Brindax::Engine
