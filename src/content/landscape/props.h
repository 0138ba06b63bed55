#pragma once

#include "engine/render/shape.h"
#include "engine/scene/random.h"

// What stands beside the road. They are seen from afar and by the dozen, so each has about a hundred
// triangles.
namespace Props {

Shape GreenTree(RandomStream& random);
Shape AutumnTree(RandomStream& random);
Shape SnowyPine(RandomStream& random);
Shape Bush(RandomStream& random);
Shape Flower(RandomStream& random);
Shape Toadstool(RandomStream& random);
Shape Cactus(RandomStream& random);
Shape PalmIsland(RandomStream& random);

Shape Mesa(RandomStream& random);
Shape IceCrystal(RandomStream& random);
Shape GlowCrystal(RandomStream& random);

Shape Cottage(RandomStream& random);
Shape Lighthouse(RandomStream& random);
Shape Sailboat(RandomStream& random);
Shape Buoy(RandomStream& random);
Shape Snowman(RandomStream& random);
Shape GiantScrew(RandomStream& random);
Shape GiantNut(RandomStream& random);

Shape Lollipop(RandomStream& random);
Shape Gumdrop(RandomStream& random);
Shape CandyCane(RandomStream& random);
Shape Doughnut(RandomStream& random);

} // namespace Props
