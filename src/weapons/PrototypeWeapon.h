/*
 * Numbers the weapons from Rocket at 0 to GrapplingHook at 26; no entry sets its own value, so
 * inserting or moving one renumbers those after it.
 */
#pragma once

namespace Brindax::Gameplay {

/// The 27 weapons, numbered from 0 in this order.
enum class PrototypeWeapon {
    Rocket,
    AngryPineapple,
    SplodeToad,
    PimpHand,
    WedgieWinch,
    PettyPenguin,
    UnhappyMeal,
    AlienAssassin,
    FatChance,
    KickbackJack,
    LintLasso,
    FleaSiphon,
    EgoPin,
    SnapTax,
    ComebackComb,
    PieDivider,
    YardSardine,
    SnackFork,
    PanicAccordion,
    OddSock,
    CandyWhistle,
    BounceCheck,
    DinnerDinger,
    JellyJury,
    SilentButtDeadly,
    JetPack,
    GrapplingHook,
};

} // namespace Brindax::Gameplay
