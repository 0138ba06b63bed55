/*
 * Flies a projectile and settles what it touches. A launch sets damage and position and starts a
 * tween; contacts arrive in OnTriggerEnter, which applies the effect and then calls Consume. That
 * spends a pierce or, with none left, shows the hit and ends the flight. Both a hit and a flight
 * that runs its full length finish in EndFlight, which tells the pool. As projectiles are reused,
 * abilities and side stay set until someone changes them.
 */
#include "runner/guns/throwable.h"

#include "core/lists.h"
#include "core/remote_variables.h"
#include "engine/render/particles.h"
#include "runner/gates/gate_controller.h"
#include "runner/obstacles/end_game_obstacle_controller.h"
#include "runner/player_controller.h"
#include "runner/stickmen/hitter_stickman_controller.h"
#include "runner/stickmen/pusher_stickman_controller.h"
#include "runner/stickmen/stickman_controller.h"
#include "runner/targets/ball_target_controller.h"
#include "services/tessik.h"

namespace {

constexpr float GRENADE_LANDING_Y = 0.4f;

// An effect grows with the level of its buff.
constexpr float EXPLOSION_SCALE = 0.8f, ICE_HIT_SCALE = 0.69f, PIERCE_SCALE = 0.6f;

// A grenade of level 2 explodes at 0.8 + 0.2 * 2 = 1.2.
float ScaleAtLevel(float baseScale, int buffLevel) {
    constexpr float SCALE_PER_LEVEL = 0.2f;
    return baseScale + SCALE_PER_LEVEL * static_cast<float>(buffLevel);
}

} // namespace

void Throwable::SetAbilities(int grenadeLevel, int pierceLevel, int iceLevel) {
    curGrenadeLevel = grenadeLevel;
    curPiercingLevel = pierceLevel;
    curIceLevel = iceLevel;
    // Level 1 reads entry 0. The count is of things passed through, so with 2 the third hit ends
    // the flight.
    pierceCount =
        pierceLevel != 0 ? EntryOrLast(RemoteVariables::gun_piercing_shot_amounts, pierceLevel - 1) : 0;

    if (IsGrenadeShot()) {
        ShowOnly(IsIceShot() ? IceGrenadeModel : GrenadeModel);
    } else {
        ShowOnly(IsIceShot() ? IceBulletModel : BulletModel);
    }
    PiercingModel->SetActive(pierceLevel != 0);
}

void Throwable::SetAsStickmanBullet() {
    ShowOnly(StickmanBulletModel);
}

void Throwable::ShowOnly(Ref<Object> look) {
    for (const Ref<Object> model :
         {BulletModel, GrenadeModel, IceBulletModel, IceGrenadeModel, StickmanBulletModel}) {
        model->SetActive(model == look);
    }
}

void Throwable::MoveTowards(Vec3 startPos, Vec3 endPos, float speed, float hitDamage, Ease easeType,
                            bool shouldKillTweens) {
    PrepareFlight(startPos, endPos, hitDamage, shouldKillTweens);
    // The tween is set by speed, so the time depends on the distance: 20 units at speed 10 take 2
    // seconds.
    flight = Animate().Move(endPos).AtSpeed(speed).Eased(easeType).Then([this] { EndFlight(); });
}

void Throwable::MoveUsingJump(Vec3 startPos, Vec3 endPos, float seconds, float hitDamage, Ease easeType,
                              bool shouldKillTweens) {
    PrepareFlight(startPos, endPos, hitDamage, shouldKillTweens);
    // The height of `endPos` is dropped, so a grenade comes down to the same level however high
    // the muzzle is.
    const Vec3 landing{endPos.x, GRENADE_LANDING_Y, endPos.z};
    flight = Animate().Jump(landing, RemoteVariables::gun_grenade_y_movement).Over(seconds).Eased(easeType);
    // A grenade that hits nothing still explodes where it lands, while a straight shot just
    // disappears at the end of its range.
    flight.Then([this] {
        Explode();
        EndFlight();
    });
}

void Throwable::PrepareFlight(Vec3 startPos, Vec3 endPos, float hitDamage, bool shouldKillTweens) {
    // Shooter passes false, which is enough for pooled projectiles, since EndFlight has already
    // killed the last flight.
    if (shouldKillTweens) flight.Kill();
    damage = hitDamage;
    GetObject().SetPosition(startPos).LookAt(endPos);
}

void Throwable::EndFlight() {
    // After a hit the tween is still running. Left alive, it would go on moving a projectile that
    // is back in the pool and would end its flight again.
    flight.Kill();
    // The pool sets InPool while this event is raised, so the test below has to come after it.
    OnMovementCompleted.Raise(*this);
    // Its pool is gone: a stickman's bullet can outlive the level.
    if (!InPool) GetObject().Destroy();
}

// Every row that matches counts, so one object may be hit as two things.
void Throwable::OnTriggerEnter(Object& other) {
    // A stickman's bullet does no harm to obstacles; the checks for gates, targets and pushers
    // make no such difference.
    if (const auto obstacle = other.Get<ObstacleController>(); obstacle && !isEnemyBullet)
        HitObstacle(obstacle);
    // The gate is also looked for among the parents, so a collider on one of its child objects
    // counts.
    if (const auto gate = other.GetInParents<GateController>()) HitGate(*gate);
    DamageIfItIs<BallTargetController>(other);
    DamageIfItIs<HitterStickmanController>(other);
    if (const auto pusher = other.Get<PusherStickmanController>()) {
        // A pusher is only stopped here and takes no damage from the projectile.
        pusher->StopStickman();
        Consume();
    }
    if (const auto player = other.GetInParents<PlayerController>(); player && isEnemyBullet) {
        player->TemporarilySlowPlayer();
        // This goes past Consume, so pierces left over cannot carry the bullet through the player.
        DestroyThrowable(true);
    }
}

void Throwable::HitObstacle(Ref<ObstacleController> obstacle) {
    // Ice freezes only those obstacles that are stickmen; the others just take the damage.
    if (const auto stickman = obstacle.As<StickmanController>(); stickman && IsIceShot()) {
        stickman->StopMovement();
        stickman->FreezeStickman();
    }
    if (const auto block = obstacle.As<EndGameObstacleController>()) {
        block->StartAnimation();
        SpawnEndGameObstacleParticle();
    }
    obstacle->DecreaseHealth(damage);
    Consume();
}

void Throwable::HitGate(GateController& gate) {
    gate.TakeDamage(damage);
    if (IsIceShot()) {
        gate.StopMovement();
        gate.FreezeGate();
    }
    Consume();
}

template <class Target>
void Throwable::DamageIfItIs(Object& other) {
    const Ref<Target> target = other.Get<Target>();
    if (!target) return;
    target->TakeDamage(damage);
    Consume();
}

// Called once for each thing hit. An object that counts as two things therefore costs two pierces.
void Throwable::Consume() {
    if (pierceCount > 0) {
        --pierceCount;
        SpawnPiercingParticle();
    } else {
        DestroyThrowable(true);
    }
}

void Throwable::DestroyThrowable(bool showParticle) {
    TessikSDK::Tessik::VibrateSoft();
    // The effects are placed at the projectile's position, so they must be made before EndFlight
    // gives it back or destroys it.
    if (showParticle) ShowHit();
    EndFlight();
}

// A grenade comes before ice. A shot with both gets one explosion, and Explode picks the icy one.
void Throwable::ShowHit() {
    if (IsGrenadeShot()) {
        Explode();
    } else if (IsIceShot()) {
        SpawnIceParticle();
    } else {
        ShowPlainHit();
    }
}

// By far the commonest effect, so each projectile keeps one.
void Throwable::ShowPlainHit() {
    // Made at the first plain hit and then moved and replayed. It is no child of the projectile,
    // so it stays visible when the projectile is hidden.
    if (!curExplosionParticleGO)
        curExplosionParticleGO = Object::Instantiate(effects->BulletExplosionParticleGO);
    curExplosionParticleGO->SetPosition(GetObject().Position());
    curExplosionParticleGO->Get<ParticleSystem>()->Play();
}

// It is only a show: it damages nothing.
void Throwable::Explode() const {
    if (IsIceShot()) {
        SpawnIceGrenadeExplosion();
    } else {
        SpawnGrenadeExplosion();
    }
}

void Throwable::SpawnGrenadeExplosion() const {
    SpawnEffect(effects->ExplosionParticleGO, ScaleAtLevel(EXPLOSION_SCALE, curGrenadeLevel));
}

void Throwable::SpawnIceGrenadeExplosion() const {
    SpawnEffect(effects->IceGrenadeExplosionParticleGO, ScaleAtLevel(EXPLOSION_SCALE, curGrenadeLevel));
}

void Throwable::SpawnIceParticle() const {
    SpawnEffect(effects->IceParticleGO, ScaleAtLevel(ICE_HIT_SCALE, curIceLevel));
}

void Throwable::SpawnPiercingParticle() const {
    SpawnEffect(effects->PiercingParticleGO, ScaleAtLevel(PIERCE_SCALE, curPiercingLevel));
}

void Throwable::SpawnEndGameObstacleParticle() const {
    SpawnEffect(effects->EndGameObstacleParticleGO, 1);
}

void Throwable::SpawnEffect(const Template& effect, float scale) const {
    Object::Instantiate(effect, {.position = GetObject().Position()})->SetLocalScale(scale);
}
