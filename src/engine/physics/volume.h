#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <optional>

#include "engine/physics/bullet_math.h"

// The room that a box or a sphere takes up in the world.
struct Volume {
    Vec3 center;
    Quat rotation = NO_ROTATION;
    Vec3 halfExtents; // a sphere has its radius in all three
    bool round = false;

    btTransform Transform() const { return btTransform{ToBullet(rotation), ToBullet(center)}; }
    btDbvtVolume Bounds() const;

    bool Touches(const Volume& other) const { return Sweep({}, other).has_value(); }
    // The share of `way`, from 0 to 1, that it can travel before it touches the other. Empty if it never
    // does.
    std::optional<float> Sweep(Vec3 way, const Volume& other) const;
    // How far a ray of unit direction goes before it enters. Empty if it misses or starts inside.
    std::optional<float> DistanceAlong(Ray ray) const;
};
