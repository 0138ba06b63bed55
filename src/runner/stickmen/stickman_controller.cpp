/*
 * Runs an enemy on two cycles, shooting and idling, each a tween that carries an animator float
 * from 0 to 1. CanStickmanShoot picks the cycle at the start and again after a thaw, while
 * `canShoot` is the switch that ice and death turn off. OnUpdate times the shots, and AdvanceShot
 * lets the bullet go partway through the tween. The reached times are kept in fields, so a cycle
 * that ice has cut goes on from where it stood.
 */
#include "runner/stickmen/stickman_controller.h"

#include "core/game_controller.h"
#include "core/remote_variables.h"
#include "core/tessik_extensions.h"
#include "engine/render/mesh_renderer.h"
#include "engine/widgets/image.h"
#include "runner/guns/shooter.h"
#include "runner/stickmen/stickman_acts.h"
#include "runner/timer.h"
#include "services/audio_manager.h"

using namespace StickmanActs;

namespace {

constexpr float SHOT_SECONDS = 0.4f;
constexpr float BULLET_POWER = 1, BULLET_SPEED = 20;

// Wholly transparent, so that the ice fades in from nothing up to ICE_ALPHA.
constexpr Color CLEAR_ICE{0.83f, 1, 1, 0};
constexpr float ICE_ALPHA = 0.7f, ICE_SECONDS = 0.4f;
constexpr float SOLID = 0, MELTED = 100;

} // namespace

void StickmanController::OnStart() {
    ObstacleController::OnStart();
    items.DressAtRandom();
    StartMoving();
    canShoot = CanStickmanShoot;
    if (CanStickmanShoot) {
        StickmanAnimator->SetTrigger(stickmanMovement == Movement::MinusZ ? RUN : SHOOT);
    } else {
        StickmanAnimator->SetTrigger(IDLE);
        StartIdleCycle();
        TX_Hide(GunModel);
    }
    GrowHealthByLevel();
    RemoveIce();
}

void StickmanController::OnUpdate() {
    // The timer stands still while `canShoot` is false. A shot that falls due during the one
    // before is dropped: with an interval of 0.3 and shots of 0.4 seconds, about every second one
    // starts, some 0.6 seconds apart.
    if (canShoot && IsDue(stickmanShootTimer, stickmanShootCD)) StartShotCycle();
}

void StickmanController::StartMoving() {
    Movement::Start(*this, stickmanMovement, SLIDE_DISTANCE).Then([this] {
        StickmanAnimator->SetTrigger(SHOOT);
    });
}

void StickmanController::StopMovement() {
    if (IsDead()) return;
    KillTweens(GetObject());
    StickmanAnimator->SetTrigger(CanStickmanShoot ? SHOOT : IDLE);
}

void StickmanController::GrowHealthByLevel() {
    if (HealthIncreasePeriod <= 0) return;
    // Whole periods count: level 25 with a period of 10 gives 2, so an amount of 5 adds 10 health.
    const int periods = Record().level / HealthIncreasePeriod;
    ChangeHealth(maxHealth + HealthIncreaseAmount * periods);
}

void StickmanController::StartIdleCycle() {
    const auto advance = [this](float idleTime) {
        animatorIdleTime = idleTime;
        StickmanAnimator->SetFloat(IDLE_TIME, idleTime);
    };
    idleAnimatorTweener = AnimateValue(animatorIdleTime, 1, advance).Over(IDLE_SECONDS).Eased(Ease::Linear);
    idleAnimatorTweener.Then([this] {
        // Back to 0 before the restart, or the next cycle would run from 1 to 1.
        animatorIdleTime = 0;
        StartIdleCycle();
    });
}

void StickmanController::StartShotCycle() {
    // A second cycle beside the first could not be stopped by ice.
    if (shootAnimationTweener.IsRunning()) return;
    const auto advance = std::bind_front(&StickmanController::AdvanceShot, this);
    shootAnimationTweener =
        AnimateValue(animatorShootTime, 1, advance).Over(SHOT_SECONDS).Eased(Ease::Linear);
    shootAnimationTweener.Then([this] {
        animatorShootTime = 0;
        didShoot = false;
    });
}

void StickmanController::AdvanceShot(float shootTime) {
    animatorShootTime = shootTime;
    StickmanAnimator->SetFloat(SHOOT_TIME, shootTime);
    // Frames may step over the exact point, so reaching it is enough, and `didShoot` keeps it to
    // one bullet a cycle, even if ice cuts the cycle after the bullet has left.
    if (didShoot || shootTime < FIRING_POINT) return;
    didShoot = true;
    StickmanShooter->ShootStickman(BULLET_POWER, BULLET_RANGE, BULLET_SPEED);
}

void StickmanController::StopCycles() {
    canShoot = false;
    shootAnimationTweener.Kill();
    idleAnimatorTweener.Kill();
    defreezeTweener.Kill();
}

void StickmanController::FreezeStickman() {
    // `isFrozen` is set only where there is an IceBlock. Without one, another ice shot gets past
    // this test and starts the wait anew, as StopCycles kills the old one.
    if (IsDead() || isFrozen) return;
    if (IceBlock) {
        isFrozen = true;
        AudioManager::instance->Play("IceSound");
        TX_Show(IceBlock);
        IceBlock->Get<MeshRenderer>()->color = CLEAR_ICE;
        AnimateIce(MELTED, SOLID, ICE_ALPHA);
    }
    StopCycles();
    defreezeTweener = After(RemoteVariables::gun_ice_freeze_time, [this] { DefrostStickman(); });
}

void StickmanController::DefrostStickman() {
    // He acts again while the ice is still melting, but counts as frozen until RemoveIce.
    if (IceBlock) AnimateIce(SOLID, MELTED, 0).Then([this] { RemoveIce(); });
    canShoot = CanStickmanShoot;
    if (CanStickmanShoot) {
        StartShotCycle();
    } else {
        StartIdleCycle();
    }
}

Tween StickmanController::AnimateIce(float fromMelt, float toMelt, float alpha) {
    const Ref<BlendShape> melt = IceBlock->Get<BlendShape>();
    melt->SetWeight(fromMelt);
    AnimateValue(fromMelt, toMelt, [melt](float weight) { melt->SetWeight(weight); }).Over(ICE_SECONDS);
    // Both tweens last equally long, so the end of this one serves as the end of the melting too.
    return AnimateAlpha(IceBlock->Get<MeshRenderer>(), alpha).Over(ICE_SECONDS);
}

void StickmanController::RemoveIce() {
    if (IceBlock) TX_Hide(IceBlock);
    isFrozen = false;
}

void StickmanController::TakeHit(float amount) {
    currentHealth -= amount;
    if (currentHealth <= 0) {
        Die();
        return;
    }
    Filler->fillAmount = currentHealth / maxHealth;
    UpdateHealthText();
}

void StickmanController::Die() {
    // First, since FreezeStickman and StopMovement do nothing to the dead. StopCycles then kills a
    // pending thaw, which would start a cycle on the fallen body.
    MarkDead();
    StopCycles();
    RemoveIce();
    CanStickmanShoot = false;
    Filler->fillAmount = 0;
    TX_Hide(SliderParent);
    Fall(*this, *StickmanAnimator);
    PayBounty(RemoteVariables::stickman_base_money_amount);
    OnStickmanDestroyed.Raise(GetObject().Position());
}
