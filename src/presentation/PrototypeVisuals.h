#pragma once

#include "Gameplay.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/SheetCuts.h"

namespace Brindax::Gameplay {

/// The battle's sprite library: the material that all its sprites share, plain ellipses, and pictures that are cut
/// when first asked for. A missing picture reads as an empty sheet or no sprite, and is tried again the next time.
/// Artwork holders attach themselves to the same object.
class PrototypeVisuals final : public Component {
public:
    /// Comes before everything else. Without a material the library makes a plain one.
    void Initialize(MaterialPtr material = nullptr);

    const MaterialPtr& SharedMaterial() const { return mMaterial; }

    /// Makes `object` show a sprite, or none for now, with the shared material.
    SpriteRenderer& AddSprite(Object& object, SpritePtr sprite, int order) const;
    /// The same on a new child of `parent`, at a local position.
    SpriteRenderer& CreateSprite(Object& parent, std::string name, SpritePtr sprite, int order,
                                 Vec2 position = Vec2(0.0f)) const;
    /// A new child of `parent` that shows a filled ellipse. Its position and size are in the parent's units.
    Object& Shape(Object& parent, std::string name, Vec2 position, Vec2 size, Color color, int order) const;

    /// Any sheet with fixed pivots, cut once. The reference is good for as long as the library lives.
    const SpriteSheet& Frames(const Cuts::Sheet& sheet);
    /// The first frame of `sheet`.
    SpritePtr Picture(const Cuts::Sheet& sheet);

    const SpriteSheet& SlugFrames() { return Frames(Cuts::SLUG_ANIMATION); }
    const SpriteSheet& SlugBackflipFrames() { return Frames(Cuts::SLUG_BACKFLIP); }
    const SpriteSheet& SlugWaterFrames() { return Frames(Cuts::SLUG_WATER); }
    const SpriteSheet& DeathFrames() { return Frames(Cuts::SLUG_DEATH); }
    const SpriteSheet& GrubFrames() { return Frames(Cuts::GRUB_ANIMATION); }
    const SpriteSheet& GrubBackflipFrames() { return Frames(Cuts::GRUB_BACKFLIP); }
    const SpriteSheet& GrubWaterFrames() { return Frames(Cuts::GRUB_WATER); }
    const SpriteSheet& GrubDeathFrames() { return Frames(Cuts::GRUB_DEATH); }
    const SpriteSheet& PineappleFrames() { return Frames(Cuts::PINEAPPLE); }
    const SpriteSheet& ToadFrames() { return Frames(Cuts::TOAD_HOP); }
    const SpriteSheet& PimpHandFrames() { return Frames(Cuts::PIMP_HAND); }

    SpritePtr MissileSprite() { return Picture(Cuts::MISSILE); }
    SpritePtr ToadGoopSprite() { return Picture(Cuts::TOAD_GOOP); }
    SpritePtr FleaSiphonSprite() { return Picture(Cuts::FLEA_SIPHON); }
    SpritePtr EgoPinSprite() { return Picture(Cuts::EGO_PIN); }
    SpritePtr SnapTaxSprite() { return Picture(Cuts::SNAP_TAX); }
    SpritePtr ComebackCombSprite() { return Picture(Cuts::COMEBACK_COMB); }
    SpritePtr PieDividerSprite() { return Picture(Cuts::PIE_DIVIDER); }
    SpritePtr YardSardineSprite() { return Picture(Cuts::YARD_SARDINE); }
    SpritePtr OddSockSprite() { return Picture(Cuts::ODD_SOCK); }
    SpritePtr CandyWhistleSprite() { return Picture(Cuts::CANDY_WHISTLE); }
    SpritePtr JetPackSprite() { return Picture(Cuts::JET_PACK); }
    SpritePtr JellyJurySprite() { return Picture(Cuts::JELLY_JURY); }
    SpritePtr BounceCheckSprite() { return Picture(Cuts::BOUNCE_CHECK); }
    SpritePtr SnackForkSprite() { return Picture(Cuts::SNACK_FORK); }
    SpritePtr PanicAccordionSprite() { return Picture(Cuts::PANIC_ACCORDION); }
    SpritePtr GrapplingHookSprite() { return Picture(Cuts::GRAPPLING_HOOK); }
    SpritePtr LintLassoSprite() { return Picture(Cuts::LINT_LASSO); }
    SpritePtr DinnerDingerSprite() { return Picture(Cuts::DINNER_DINGER); }
    SpritePtr KickbackJackSprite() { return Picture(Cuts::KICKBACK_JACK); }

private:
    MaterialPtr mMaterial;
    SpritePtr mDisc;
    std::map<const Cuts::Sheet*, SpriteSheet> mSheets;
};

} // namespace Brindax::Gameplay
