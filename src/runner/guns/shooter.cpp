/*
 * Launches pooled projectiles from the muzzle. Each kind of shot takes a projectile, sets what it
 * needs on it, and then gives it a start, an end and a damage. The flight runs on in the
 * Throwable.
 */
#include "runner/guns/shooter.h"

#include "runner/guns/throwable.h"
#include "runner/guns/throwable_pool_manager.h"

void Shooter::ShootWithBuffs(float power, float range, float projectileSpeed, int iceLevel, int pierceLevel,
                             int grenadeLevel) {
    Throwable& throwable = TakeThrowable();
    // A pooled projectile still has the levels of its last shot, so zeros have to be set as well.
    throwable.SetAbilities(grenadeLevel, pierceLevel, iceLevel);
    throwable.isEnemyBullet = false;
    if (grenadeLevel > 0) {
        throwable.MoveUsingJump(PointAhead(0), PointAhead(range), projectileSpeed, power, Ease::Linear,
                                false);
    } else {
        ShootStraight(throwable, power, range, projectileSpeed);
    }
}

void Shooter::ShootStickman(float power, float range, float projectileSpeed) {
    Throwable& throwable = TakeThrowable();
    throwable.SetAsStickmanBullet();
    // With this flag the bullet slows the player and leaves obstacles alone.
    throwable.isEnemyBullet = true;
    ShootStraight(throwable, power, range, projectileSpeed);
}

void Shooter::Shoot(float power, float range, float projectileSpeed) {
    ShootStraight(TakeThrowable(), power, range, projectileSpeed);
}

// Looked up for each shot, since a gun may fire in the very step in which it is made.
Throwable& Shooter::TakeThrowable() const {
    return *GetObject().Get<ThrowablePoolManager>()->ThrowablePool.Take();
}

void Shooter::ShootStraight(Throwable& throwable, float power, float range, float projectileSpeed) const {
    throwable.MoveTowards(PointAhead(0), PointAhead(range), projectileSpeed, power, Ease::Linear, false);
}

// A distance of 0 is the muzzle itself. The end point follows the muzzle's rotation, which is how
// a turned side muzzle shoots at an angle.
Vec3 Shooter::PointAhead(float distance) const {
    return GetObject().Position() + GetObject().Forward() * distance;
}
