#pragma once

#include "engine/render/shape.h"

// The paints of one level's parts.
struct GunPaint {
    Color main, trim, glow;
};

// The models behind content/guns/gun_parts.h, for levels 0 to 7.
namespace GunPartShapes {

Shape Body(int level, const GunPaint& paint);
Shape Scope(int level, const GunPaint& paint);
Shape Barrel(int level, const GunPaint& paint);
Shape Mag(int level, const GunPaint& paint);

// Where the barrel ends, along its own z.
float BarrelTip(int level);

} // namespace GunPartShapes
