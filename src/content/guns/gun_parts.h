#pragma once

#include "core/data/gun_part_types.h"
#include "engine/render/shape.h"
#include "engine/render/sprite.h"

// The toy blasters' parts: four types in eight levels, which fit together in any mix.
//
// A gun points along +z with +y up, and its origin is the middle of its body. It is under 0.55 wide and
// from 1.7 to 2.4 long. Each part is modelled about its own origin, and mounts at its type's offset.
// They look best Glossy. A level that does not exist gives the nearest one that does.

inline constexpr int GUN_PART_LEVELS = 8;
// The middle of the grip, which is part of the body.
inline constexpr Vec3 GUN_GRIP{0, -0.46f, -0.34f};

Shape GunPartShape(MergeItemType type, int level);
// Shared, so asking again costs nothing.
Mesh GunPartMesh(MergeItemType type, int level);
// All four parts of one level as one mesh.
Mesh WholeGunMesh(int level);

Vec3 GunPartOffset(MergeItemType type);
// Where shots leave a gun with this barrel; -1 is a gun without one.
Vec3 GunMuzzle(int barrelLevel);

// The main colour of that level's parts.
Color GunLevelColor(int level);
Sprite GunPartIcon(MergeItemType type, int level = 2);
