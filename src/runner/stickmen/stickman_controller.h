#pragma once

#include "runner/obstacles/obstacle_controller.h"
#include "runner/stickmen/stickman_items.h"

class Animator;
class Image;
class Shooter;

// An enemy on the road. He idles or shoots the way he faces, may move, freezes under ice shots, and pays
// when he falls.
class StickmanController : public ObstacleController {
public:
    static constexpr float SLIDE_DISTANCE = 20, BULLET_RANGE = 20, IDLE_SECONDS = 20;
    // The point of ShootTime at which the bullet leaves.
    static constexpr float FIRING_POINT = 0.2f;

    // With the position where he fell.
    static inline Event<Vec3> OnStickmanDestroyed;

    // Every this many levels add this much health; a period of 0 is never.
    int HealthIncreasePeriod = 0;
    float HealthIncreaseAmount = 0;
    bool CanStickmanShoot = false;
    // Seconds between shots.
    float stickmanShootCD = 1;
    int stickmanMovement = Movement::None;

    Ref<Animator> StickmanAnimator;
    Ref<Shooter> StickmanShooter;
    Ref<Object> GunModel;
    // Optional. It has a mesh renderer, and a blend shape that melts it.
    Ref<Object> IceBlock;
    // The health bar and its fill.
    Ref<Object> SliderParent;
    Ref<Image> Filler;
    StickmanItems items;

    void StopMovement();
    void FreezeStickman();
    bool IsFrozen() const { return isFrozen; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void TakeHit(float amount) override;

    void StartMoving();
    void GrowHealthByLevel();
    void StartIdleCycle();
    void StartShotCycle();
    void AdvanceShot(float shootTime);
    void StopCycles();
    void DefrostStickman();
    Tween AnimateIce(float fromMelt, float toMelt, float alpha);
    void RemoveIce();
    void Die();

    float stickmanShootTimer = 0, animatorShootTime = 0, animatorIdleTime = 0;
    bool didShoot = false, canShoot = false, isFrozen = false;
    Tween shootAnimationTweener, idleAnimatorTweener, defreezeTweener;
};
