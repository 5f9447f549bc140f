/*
 * Holds the player's texts and an icon function for each weapon, and finds a row by using the enum
 * value as its index. Icons are function pointers and not stored sprites, so the table can be a
 * compile-time constant and artwork is fetched only when a caller passes in its PrototypeVisuals.
 * The helpers above the table bring the different artwork sources to that one signature. Because
 * the lookup does not search, the rows must stand in enum order, and a compile-time check enforces
 * this.
 */
#include "battle/orchestration/WeaponTraits.h"

#include "engine/Runtime.h"
#include "presentation/PrototypeVisuals.h"
#include "weapons/AssassinArtwork.h"
#include "weapons/FatChanceArtwork.h"
#include "weapons/PenguinArtwork.h"
#include "weapons/SilentMineVisual.h"
#include "weapons/UnhappyMealArtwork.h"
#include "weapons/WinchArtwork.h"

#include <algorithm>
#include <array>

namespace Brindax::Gameplay {

namespace {

using enum PrototypeWeapon;
using enum ReadoutRule;

// Calling front on an empty sheet is undefined, so an empty one gives a null sprite instead. The
// claw and the penguin icon both depend on this.
SpritePtr firstOf(const SpriteSheet& frames) {
    return frames.empty() ? nullptr : frames.front();
}

SpritePtr winchClaw(PrototypeVisuals& visuals) {
    return firstOf(WinchArtwork::Get(visuals).ClawFrames());
}

SpritePtr fatChanceBomb(PrototypeVisuals& visuals) {
    return FatChanceArtwork::Get(visuals).Bomb();
}

SpritePtr mealBox(PrototypeVisuals& visuals) {
    return UnhappyMealArtwork::Get(visuals).Box();
}

SpritePtr penguinPose(PrototypeVisuals& visuals) {
    return firstOf(PenguinArtwork::Get(visuals).Poses());
}

SpritePtr assassinPose(PrototypeVisuals& visuals) {
    const SpriteSheet& poses = AssassinArtwork::Get(visuals).Poses();
    // The size must be greater than the index, not equal to it: a sheet of n poses ends at index n
    // - 1. A sheet too short for the Charging pose gives a null sprite.
    return poses.size() > std::size_t(Cuts::AssassinPose::Charging) ? poses[std::size_t(Cuts::AssassinPose::Charging)]
                                                                    : nullptr;
}

// The getter is a template argument, so each instantiation is an ordinary function whose address
// fits WeaponTraits::Icon. A plain function pointer has no room for a getter chosen at run time.
template <SpritePtr (PrototypeVisuals::*Getter)()>
SpritePtr sprite(PrototypeVisuals& visuals) {
    return (visuals.*Getter)();
}

// Works like sprite, with the frame number fixed at compile time as well. For the Pimp Hand's
// index 5 the sheet needs at least six frames; with five the result is null.
template <const SpriteSheet& (PrototypeVisuals::*Frames)(), std::size_t Index>
SpritePtr frame(PrototypeVisuals& visuals) {
    const SpriteSheet& frames = (visuals.*Frames)();
    return Index < frames.size() ? frames[Index] : nullptr;
}

// The columns follow the fields of WeaponTraits. Plain rows leave Waiting empty, because their
// rule never shows it, while rows with another rule fill it. A NamesTarget readout ends in a space
// since the target's label is joined straight on. The Splode Toad's Icon is a null function
// pointer, so test Icon before calling it. Damage, costs and times in the guides are literal text:
// a change to a weapon's numbers has to be repeated here by hand. A new weapon needs a larger
// array size and a row at its enumerator's position.
constexpr std::array<WeaponTraits, 27> TABLE{{
    {Rocket, "Rocket", "Rocket", Plain, "", "Fire", "Adjust Aim and Power, then Fire. The rocket explodes on impact.",
     sprite<&PrototypeVisuals::MissileSprite>},
    {AngryPineapple, "Angry Pineapple", "Pineapple", Plain, "", "Fire",
     "Adjust Aim and Power, then Fire to throw. The pineapple bounces twice before exploding.",
     frame<&PrototypeVisuals::PineappleFrames, 0>},
    {SplodeToad, "Splode Toad", "Splode Toad", Plain, "", "Release", "Splode Toad — release at your feet", nullptr},
    {PimpHand, "Pimp Hand", "Pimp Hand", Plain, "", "Slap", "Pimp Hand — face a nearby player and slap",
     frame<&PrototypeVisuals::PimpHandFrames, 5>},
    {WedgieWinch, "Wedgie Winch", "Winch → ", NamesTarget, "Winch: tap player", "Winch",
     "Wedgie Winch — tap a player with open sky, then press Winch", winchClaw},
    {PettyPenguin, "Petty Penguin", "Locked: ", NamesTarget, "Penguin: tap foe", "Launch",
     "Petty Penguin — tap an enemy to lock, then Launch straight up", penguinPose},
    {UnhappyMeal, "Unhappy Meal", "Meal", SecondFire, "Open box", "Fire",
     "Unhappy Meal — aim and Fire to throw; Fire again in flight to release 4 fries and 4 nuggets", mealBox},
    {AlienAssassin, "Alien Assassin", "Assassin → ", NamesTarget, "Assassin: tap foe", "Strike",
     "Alien Assassin — auto-locks an available enemy; tap near another enemy to switch, then Strike", assassinPose},
    {FatChance, "Fat Chance", "Fat Chance", NeedsTarget, "Tap map", "Drop",
     "Fat Chance — tap a drop location, then Drop; its tiny parachute detaches two seconds after leaving the plane",
     fatChanceBomb},
    {KickbackJack, "Kickback Jack", "Kickback Jack", Plain, "", "Pop",
     "Kickback Jack — face a nearby foe and Pop for 18 damage. You spring backward even on a miss.",
     sprite<&PrototypeVisuals::KickbackJackSprite>},
    {LintLasso, "Lint Lasso", "Lint Lasso", Plain, "", "Yank",
     "Face a nearby foe and Yank. Deals 12 damage and pulls them toward you.",
     sprite<&PrototypeVisuals::LintLassoSprite>},
    {FleaSiphon, "Flea Siphon", "Flea Siphon", Plain, "", "Sip",
     "Face a nearby foe and Sip to drain up to 10 HP into your own health.",
     sprite<&PrototypeVisuals::FleaSiphonSprite>},
    {EgoPin, "Ego Pin", "Ego Pin", Plain, "", "Prick",
     "Face a nearby foe and Prick to strip a quarter of current HP. Leaves at least 1 HP.",
     sprite<&PrototypeVisuals::EgoPinSprite>},
    {SnapTax, "Snap Tax", "Snap Tax", Affordable, "Need >8 HP", "Pay 8 HP",
     "Face a foe and pay 8 HP, hit or miss. A staple deals 30 damage.", sprite<&PrototypeVisuals::SnapTaxSprite>},
    {ComebackComb, "Comeback Comb", "Comeback Comb", Plain, "", "Rake",
     "Rake for 8 damage, plus 6 per full 25 HP you are missing (maximum 26).",
     sprite<&PrototypeVisuals::ComebackCombSprite>},
    {PieDivider, "Pie Divider", "Pie Divider", Plain, "", "Serve",
     "Serve yourself half the HP gap from a healthier rival, rounded down, up to 16 HP.",
     sprite<&PrototypeVisuals::PieDividerSprite>},
    {YardSardine, "Yard Sardine", "Yard Sardine", Plain, "", "Measure",
     "Hit a nearby rival for 6 HP. At 2 units apart or more, the tip deals 24 HP.",
     sprite<&PrototypeVisuals::YardSardineSprite>},
    {SnackFork, "Snack Fork", "Snack Fork", Plain, "", "Dig in",
     "Jab a nearby rival for 14 HP. Without a target, eat the pickle to recover up to 8 HP.",
     sprite<&PrototypeVisuals::SnackForkSprite>},
    {PanicAccordion, "Panic Accordion", "Panic Accordion", Plain, "", "Squeeze",
     "Squeeze to hit the nearest worm on each side for 9 HP.", sprite<&PrototypeVisuals::PanicAccordionSprite>},
    {OddSock, "Odd Sock", "Odd Sock", Plain, "", "Bop", "Bop a rival for 12 HP, then vault forward even on a miss.",
     sprite<&PrototypeVisuals::OddSockSprite>},
    {CandyWhistle, "Candy Whistle", "Candy Whistle", Plain, "", "Toot",
     "Toot for 8 HP. A rival at least half a unit above you takes 24 HP.",
     sprite<&PrototypeVisuals::CandyWhistleSprite>},
    {BounceCheck, "Bounce Check", "Bounce Check", Plain, "", "Stamp",
     "Stamp a nearby rival for 6 HP and spring them straight upward. Their sideways momentum carries through.",
     sprite<&PrototypeVisuals::BounceCheckSprite>},
    {DinnerDinger, "Dinner Dinger", "Dinner Dinger", Plain, "", "Ring",
     "Ring to push nearby characters away for 11 damage. Solid ground blocks the sound.",
     sprite<&PrototypeVisuals::DinnerDingerSprite>},
    {JellyJury, "Jelly Jury", "Jelly Jury", Plain, "", "Stamp", "Stamp a rival for 24 HP from behind or 8 HP head-on.",
     sprite<&PrototypeVisuals::JellyJurySprite>},
    {SilentButtDeadly, "Silent Butt Deadly", "Stink Mine", Plain, "", "Plant",
     "Plant at your feet. Two flies mark the spot. Step there to get your nose pinched and be flung backward.",
     [](PrototypeVisuals& visuals) { return SilentMineVisual::Icon(visuals.GetRuntime().GetResources()); }},
    {JetPack, "Jet Pack", "Jet Pack", Plain, "", "Fly",
     "Press Fly, then steer with the joystick or WASD. Release to hover. Fuel lasts 10 seconds.",
     sprite<&PrototypeVisuals::JetPackSprite>},
    {GrapplingHook, "Grappling Hook", "Grapple", Plain, "", "Fire",
     "Aim at terrain and fire. Once attached, use the joystick: left or right swings, up reels in, down pushes away "
     "from the anchor. Release to let go.",
     sprite<&PrototypeVisuals::GrapplingHookSprite>},
}};

// Subtracting the table's start from a row's address gives the row's index, which must equal its
// enum value: 0 for Rocket, 1 for AngryPineapple, 26 for GrapplingHook. Swapping two rows
// therefore stops the build. So does leaving out the last row, since the array would fill its
// place with a zeroed one whose Weapon is 0 and not 26.
static_assert(std::ranges::all_of(TABLE, [](const WeaponTraits& row) {
    return &row - TABLE.data() == static_cast<std::ptrdiff_t>(row.Weapon);
}));

} // namespace

const WeaponTraits& TraitsOf(PrototypeWeapon weapon) {
    // The cast to an unsigned type turns a negative value into a very large one, so the single
    // comparison below covers both ends. With 27 rows, 26 is the last index accepted, and 27 falls
    // back to the first row. The returned reference points into the constant table and stays valid
    // for the whole run.
    const auto index = static_cast<std::size_t>(weapon);
    return index < TABLE.size() ? TABLE[index] : TABLE.front();
}

} // namespace Brindax::Gameplay
