#pragma once

#include "engine/scene/event.h"
#include "engine/scene/object.h"

class GateController;
class ObstacleController;

// A shot of the runner's guns or a stickman's bullet. It flies straight or, as a grenade, in an arc. What
// it touches decides what the hit does; it may pierce through several things before its flight ends.
class Throwable : public Component {
public:
    // What its hits look like. All but the first play when they are made and then remove themselves.
    struct Effects {
        Template BulletExplosionParticleGO;
        Template IceParticleGO, PiercingParticleGO, EndGameObstacleParticleGO;
        Template ExplosionParticleGO, IceGrenadeExplosionParticleGO;
    };

    // Its flight has ended, with or without a hit. Its pool listens.
    Event<Throwable&> OnMovementCompleted;

    // Shared by all projectiles of a kind.
    std::shared_ptr<const Effects> effects;
    // One of these is shown at a time.
    Ref<Object> BulletModel, GrenadeModel, IceBulletModel, IceGrenadeModel, StickmanBulletModel;
    // Shown with any of them on a piercing shot.
    Ref<Object> PiercingModel;

    bool InPool = true;
    bool isEnemyBullet = false;

    // A level of 0 is a buff that is off.
    void SetAbilities(int grenadeLevel, int pierceLevel, int iceLevel);
    void SetAsStickmanBullet();

    void MoveTowards(Vec3 startPos, Vec3 endPos, float speed, float hitDamage, Ease easeType,
                     bool shouldKillTweens);
    // It lands on the road below `endPos`.
    void MoveUsingJump(Vec3 startPos, Vec3 endPos, float seconds, float hitDamage, Ease easeType,
                       bool shouldKillTweens);
    // Ends the flight with a hit.
    void DestroyThrowable(bool showParticle);

    float Damage() const { return damage; }

    void OnTriggerEnter(Object& other) override;

private:
    bool IsGrenadeShot() const { return curGrenadeLevel != 0; }
    bool IsIceShot() const { return curIceLevel != 0; }

    void ShowOnly(Ref<Object> look);
    void PrepareFlight(Vec3 startPos, Vec3 endPos, float hitDamage, bool shouldKillTweens);
    void EndFlight();

    void HitObstacle(Ref<ObstacleController> obstacle);
    void HitGate(GateController& gate);
    template <class Target>
    void DamageIfItIs(Object& other);
    void Consume();

    void ShowHit();
    void ShowPlainHit();
    void Explode() const;
    void SpawnGrenadeExplosion() const;
    void SpawnIceGrenadeExplosion() const;
    void SpawnIceParticle() const;
    void SpawnPiercingParticle() const;
    void SpawnEndGameObstacleParticle() const;
    void SpawnEffect(const Template& effect, float scale) const;

    float damage = 0;
    int curGrenadeLevel = 0, curPiercingLevel = 0, curIceLevel = 0;
    // Pierces left.
    int pierceCount = 0;
    Tween flight;
    Ref<Object> curExplosionParticleGO;
};
