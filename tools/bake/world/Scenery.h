#pragma once

#include "bake/world/Scatter.h"

/// What stands in the skylines. Each piece is about one unit tall, has its foot at the origin, and differs a little
/// each time it is made.
namespace Brindax::Bake::Scenery {

/// A flat piece in the three tones of its distance, with no outline.
struct Cutout {
    Shape Body;
    /// Drawn over the body in the shadow tone.
    Shape Dark{};
    /// Drawn last, in the highlight tone.
    Shape Light{};

    void Draw(Canvas& canvas, const Tones& tones) const;
};

using Piece = Cutout (*)(Dice& dice);

Shape Cloud(Dice& dice);

Cutout Pine(Dice& dice);
Cutout Tree(Dice& dice);
Cutout Cypress(Dice& dice);
Cutout Palm(Dice& dice);
Cutout Cactus(Dice& dice);
Cutout Bush(Dice& dice);
Cutout Reeds(Dice& dice);
Cutout Toadstool(Dice& dice);
Cutout Coral(Dice& dice);
Cutout Kelp(Dice& dice);
Cutout Sponge(Dice& dice);
Cutout Sheep(Dice& dice);

Cutout Peak(Dice& dice);
Cutout Mesa(Dice& dice);
Cutout Pyramid(Dice& dice);

Cutout House(Dice& dice);
Cutout Tower(Dice& dice);
Cutout WaterTower(Dice& dice);
Cutout Windmill(Dice& dice);
Cutout Fence(Dice& dice);
Cutout Skyscraper(Dice& dice);
Cutout Block(Dice& dice);
Cutout Chimney(Dice& dice);
Cutout Crane(Dice& dice);
Cutout Girders(Dice& dice);

} // namespace Brindax::Bake::Scenery
