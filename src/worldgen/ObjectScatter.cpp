/*
 * Chooses the objects of a map and later draws them into its grids. Giants are placed first
 * because they are hardest to fit, and the gaps they leave are divided into slots for ordinary
 * objects. Each placement is appended to the world's `Objects` at once, since the search reads
 * that list to avoid overlaps. The ground and its surface heights must be complete before
 * `ChooseObjects`, and `StampObjects` needs the finished list.
 */
#include "worldgen/ObjectScatter.h"

#include "engine/core/Errors.h"
#include "worldgen/ObjectLanding.h"
#include "worldgen/PlacementSearch.h"

#include <fmt/format.h>

namespace Brindax::Gameplay {
namespace {

constexpr int MIN_OBJECTS = 15;
constexpr int MAX_OBJECTS = 25;
constexpr int COPIES_PER_ID = 3;
constexpr int MAX_GIANT_WIDTH = 144;
constexpr float MAX_SCALE = 4.0f;
constexpr int GIANT_STREAM = 0x51616C;
constexpr ColumnRange ALL_GROUND = PlacementSearch::ALL_GROUND;

// The cap matters for narrow art: 10 pixels wide and aimed at 100, it is scaled by 4 and ends up
// 40 wide.
float scaleToWidth(const WorldObjectArt& art, int width) {
    return std::min(MAX_SCALE, static_cast<float>(width) / static_cast<float>(art.Width));
}

/// Places objects one by one, and remembers how often each piece of art has been used.
class Scatter {
public:
    Scatter(GeneratedWorld& world, const RandomWorldLibrary& library, const TunnelAir& tunnelAir)
        : mWorld(world), mSearch(world, tunnelAir) {
        // The profiles refer to the library's art, so the library must outlive the scatter.
        for (const WorldObjectArt& art : library.Objects) mEligible.push_back({LandingProfile(art)});
    }

    /// Giants have a random stream of their own, so their success does not shift the draws for the rest of the map.
    void ReserveGiants() {
        constexpr int HALF_WIDTH = ALL_GROUND.Width / 2;
        SeededRandom random(mWorld.Seed ^ GIANT_STREAM);
        // Going from left to right leaves the giants in the order that `gapsBeside` relies on.
        for (const int left : {ALL_GROUND.Left, ALL_GROUND.Left + HALF_WIDTH}) {
            const std::size_t first = drawStock(random);
            // The sweep for a place starts somewhere in the middle half of this side, and wraps
            // round to the rest.
            const int startOffset = random.Next(HALF_WIDTH / 4, HALF_WIDTH * 3 / 4);
            // A new width is drawn for each piece of art that is tried. The result is ignored,
            // because a half without a giant is acceptable.
            placeFirstThatFits(first, [&](const LandingProfile& object) {
                const int width = random.Next(PlacementSearch::MIN_GIANT_WIDTH, MAX_GIANT_WIDTH + 1);
                return mSearch.AsGiant(object, scaleToWidth(object.Art(), width), {left, HALF_WIDTH}, startOffset);
            });
        }
    }

    WorldObjectPlacement PlaceOrdinaryObject(SeededRandom& random, ColumnRange slot, int nominalWidth) {
        const bool placed = placeFirstThatFits(drawStock(random), [&](const LandingProfile& object) {
            // The scale is 0.45 to 1 times the one that fills the nominal width less 2 pixels. It
            // is drawn again for each piece of art, so failed tries also move the shared stream
            // on.
            const float variation = static_cast<float>(random.NextDouble()) * 0.55f + 0.45f;
            const float scale = scaleToWidth(object.Art(), nominalWidth - 2) * variation;
            const auto inSlot = mSearch.InSlot(object, scale, slot);
            // When the slot has no room at any size, the whole ground is searched, starting at the
            // slot's left edge. The object may therefore end up outside its slot.
            return inSlot ? inSlot : mSearch.OnFreeGround(object, scale, slot.Left);
        });
        if (!placed) {
            throw InvalidOperationError(fmt::format("No eligible object can land after {} placements on seed {} ({}).",
                                                    mWorld.Objects.size(), mWorld.Seed, mWorld.ShapeFamily));
        }
        return mWorld.Objects.back();
    }

private:
    struct Stock {
        LandingProfile Object;
        int Copies = 0;
    };

    // The index fits the list only as it is now, so it must be drawn afresh for each object: a
    // placement can shorten the list.
    std::size_t drawStock(SeededRandom& random) const {
        return static_cast<std::size_t>(random.Next(static_cast<int>(mEligible.size())));
    }

    // Tries every remaining piece of art once, beginning at `first` and wrapping round: with five
    // pieces and a start of 3, the order is 3, 4, 0, 1, 2.
    template <typename Search>
    bool placeFirstThatFits(std::size_t first, Search search) {
        for (std::size_t i = 0; i < mEligible.size(); ++i) {
            const auto stock = mEligible.begin() + static_cast<std::ptrdiff_t>((first + i) % mEligible.size());
            const PlacementSearch::Result placement = search(stock->Object);
            if (!placement) continue;
            mWorld.Objects.push_back(*placement);
            // Copies as giants and as ordinary objects count together. Erasing invalidates the
            // iterator and shifts the later entries, so the loop must end here.
            if (++stock->Copies == COPIES_PER_ID) mEligible.erase(stock);
            return true;
        }
        return false;
    }

    GeneratedWorld& mWorld;
    PlacementSearch mSearch;
    std::vector<Stock> mEligible;
};

// The giants must come from left to right without overlapping. If the ground runs from 96 to 984,
// a giant box at 300 that is 120 wide leaves gaps of 204 and 564 columns. There is always one gap
// more than there are giants.
std::vector<ColumnRange> gapsBeside(std::span<const WorldObjectPlacement> giants) {
    std::vector<ColumnRange> gaps;
    int left = ALL_GROUND.Left;
    for (const WorldObjectPlacement& giant : giants) {
        gaps.push_back({left, giant.Bounds.X - left});
        left = giant.Bounds.X + giant.Bounds.Width;
    }
    gaps.push_back({left, ALL_GROUND.Right() - left});
    return gaps;
}

ColumnRange slotOf(ColumnRange gap, int slot, int slotCount) {
    // Both edges are computed by multiplying before dividing, so the slots meet exactly and no
    // column is lost: 100 columns in three slots become 33, 33 and 34.
    const int start = slot * gap.Width / slotCount;
    return {gap.Left + start, (slot + 1) * gap.Width / slotCount - start};
}

} // namespace

void ChooseObjects(GeneratedWorld& world, const RandomWorldLibrary& library, SeededRandom& random,
                   const TunnelAir& tunnelAir) {
    const int count = random.Next(MIN_OBJECTS, MAX_OBJECTS + 1);
    Scatter scatter(world, library, tunnelAir);
    scatter.ReserveGiants();

    // A copy is needed, because the world's list grows while the ordinary objects are placed.
    const std::vector<WorldObjectPlacement> giants = world.Objects;
    const std::vector<ColumnRange> gaps = gapsBeside(giants);
    const auto ordinaryCount = static_cast<float>(count - std::ssize(giants));
    float freeWidth = 0.0f;
    for (const ColumnRange gap : gaps) freeWidth += static_cast<float>(gap.Width);

    std::vector<WorldObjectPlacement> inOrder;
    float widthSoFar = 0.0f;
    int slotsSoFar = 0;
    for (std::size_t gap = 0; gap < gaps.size(); ++gap) {
        // The running total is rounded rather than each gap's share, so that the shares add up.
        widthSoFar += static_cast<float>(gaps[gap].Width);
        // Ten objects over three equal gaps give running totals of 3, 7 and 10, and so shares of
        // 3, 4 and 3.
        const int slotCount = RoundToInt(ordinaryCount * widthSoFar / freeWidth) - slotsSoFar;
        slotsSoFar += slotCount;
        for (int slot = 0; slot < slotCount; ++slot) {
            inOrder.push_back(
                scatter.PlaceOrdinaryObject(random, slotOf(gaps[gap], slot, slotCount), ALL_GROUND.Width / count));
        }
        if (gap < giants.size()) inOrder.push_back(giants[gap]);
    }
    // The search needed the list in the order of placing, giants first. Only now can it be
    // replaced by the one in slot order.
    world.Objects = std::move(inOrder);
}

void StampObjects(GeneratedWorld& world, const RandomWorldLibrary& library) {
    for (const WorldObjectPlacement& object : world.Objects) {
        const PosedObject posed(library.ObjectWithId(object.Id), object.Pivot, object.Size, object.RotationDegrees);
        // The box is used without a range check, so it must lie within the map, as
        // `PlacementSearch` requires of each placement.
        for (int y = object.Bounds.Y; y < object.Bounds.Y + object.Bounds.Height; ++y) {
            for (int x = object.Bounds.X; x < object.Bounds.X + object.Bounds.Width; ++x) {
                const std::optional<Color32> color = posed.SolidPixelAt(x, y);
                if (!color) continue;
                world.Solidity[GeneratedWorld::IndexOf(x, y)] = 1;
                // A pixel that counts as solid is drawn fully opaque, even if the art has it
                // partly transparent. `GroundSolidity` stays as it was, so the landmass can still
                // be told from the objects.
                world.Colors[GeneratedWorld::IndexOf(x, y)] = {color->R, color->G, color->B, 255};
            }
        }
    }
}

} // namespace Brindax::Gameplay
