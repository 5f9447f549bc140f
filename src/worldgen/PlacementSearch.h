#pragma once

#include "worldgen/ComplexGround.h"
#include "worldgen/GeneratedWorld.h"

namespace Brindax::Gameplay {

class LandingProfile;
class PosedObject;

/// A range of the map's columns.
struct ColumnRange {
    int Left = 0;
    int Width = 0;

    int Right() const { return Left + Width; }
};

/// Finds a place for one object among those that the world already holds, shrinking it until it fits. A place will do
/// when the object overlaps no other and no tunnel, has half of its base in the ground, and shows enough of itself.
class PlacementSearch {
public:
    static constexpr ColumnRange ALL_GROUND{GeneratedWorld::GROUND_LEFT,
                                            GeneratedWorld::GROUND_RIGHT - GeneratedWorld::GROUND_LEFT};
    static constexpr int MIN_GIANT_WIDTH = 96;

    using Result = std::optional<WorldObjectPlacement>;

    PlacementSearch(const GeneratedWorld& world, const TunnelAir& tunnelAir) : mWorld(world), mTunnelAir(tunnelAir) {}

    /// Tries a few places within `slot`, from its middle outward.
    Result InSlot(const LandingProfile& object, float scale, ColumnRange slot) const;
    /// Tries every column, from `firstColumn` rightward and round again.
    Result OnFreeGround(const LandingProfile& object, float scale, int firstColumn) const;
    /// Tries places all over `half`, from `startOffset` columns into it.
    Result AsGiant(const LandingProfile& object, float scale, ColumnRange half, int startOffset) const;

private:
    struct Request {
        const LandingProfile& Object;
        ColumnRange Allowed;
        bool IsGiant;
    };

    Result search(const Request& request, float scale, std::span<const float> pivots) const;
    Result tryAt(const Request& request, float scale, Vec2i size, float pivotX) const;
    bool hasRoom(const RectInt& bounds, ColumnRange allowed) const;
    bool hasBuriedBaseSupport(const WorldObjectArt& art, const PosedObject& posed) const;
    bool showsOutOfGround(const PosedObject& posed, const RectInt& bounds) const;
    bool hasGiantCoverage(const PosedObject& posed, const RectInt& bounds) const;
    bool overlapsTunnel(const PosedObject& posed, const RectInt& bounds) const;

    const GeneratedWorld& mWorld;
    const TunnelAir& mTunnelAir;
};

} // namespace Brindax::Gameplay
