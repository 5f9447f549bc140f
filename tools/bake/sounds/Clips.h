#pragma once

#include "bake/RecipeBook.h"

namespace Brindax::Bake {

// The game's sounds, raw: `ReadyToPlay` makes them fit to play.

/// A fighter thrown far by a blast, yelping as it flies off into the distance.
Samples RecedingYelp();
/// The Angry Pineapple, gibbering with rage as it is thrown.
Samples AngryGibber();
/// The Dinner Dinger, a brass hand bell rung three times.
Samples DinnerBell();
/// The Silent Mine, pinched: a long, wet, wavering fart that ends in a squeak.
Samples PinchFart();

/// The winch's claw coming down: its drum unwinding past the pawl.
Samples WinchRatchet();
/// The claw grabbing the underpants, which snap.
Samples WinchSnap();
/// The drum hoisting a fighter, creaking with each turn.
Samples WinchCreak();
/// A dropped fighter landing.
Samples WinchThud();

} // namespace Brindax::Bake
