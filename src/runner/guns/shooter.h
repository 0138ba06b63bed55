#pragma once

#include "engine/scene/component.h"

class Throwable;

// A muzzle, of one of the runner's guns or of a stickman's. It launches projectiles along its forward
// axis, taking them from the ThrowablePoolManager on its own object.
class Shooter : public Component {
public:
    // For a grenade `projectileSpeed` is the length of its flight in seconds.
    void ShootWithBuffs(float power, float range, float projectileSpeed, int iceLevel, int pierceLevel,
                        int grenadeLevel);
    void ShootStickman(float power, float range, float projectileSpeed);
    // Leaves the projectile's abilities and side as they were.
    void Shoot(float power, float range, float projectileSpeed);

private:
    Throwable& TakeThrowable() const;
    void ShootStraight(Throwable& throwable, float power, float range, float projectileSpeed) const;
    Vec3 PointAhead(float distance) const;
};
