#pragma once

#include <vector>

#include "engine/scene/component.h"

class Collider;
class ModelList;
class ParticleSystem;
class PlayerController;
class Rigidbody;
class Shooter;

// One gun of the row that the runner carries. It shows the parts that it was merged from, and on every
// volley it fires its muzzles, flashes and kicks back.
class GunController : public Component {
public:
    // By part level.
    Ref<ModelList> GunBarrels, GunBodies, GunMags, GunScopes;
    Ref<Object> LeftHand, RightHand;
    // In the order of the glove catalogue.
    Ref<ModelList> LeftHandSkins, RightHandSkins;
    // The centre muzzle, then the two that a spread shot turns to the right and to the left.
    std::vector<Ref<Shooter>> Shooters;
    std::vector<Ref<ParticleSystem>> GunParticles;
    // If it has any, it loses them when it is dropped.
    std::vector<Ref<Collider>> GunColliders;
    Ref<Rigidbody> GunRigidbody;

    // Of one shot, before shot buffs.
    float totalDamage = 1;
    int gunIndex = 0;

    // A level of -1 is a missing part.
    void CreateGun(int bodyLevel, int scopeLevel, int barrelLevel, int magLevel, int index,
                   Ref<PlayerController> playerController);
    void ChangeGunIndex(int index) { gunIndex = index; }
    void ChangeGunDamage(float damage);
    void DropGun();

    // One volley. A level of 0 is a buff that is off.
    void Shoot(int grenadeLevel, int iceLevel, int piercingLevel, int spreadLevel);
    float EnhanceTotalDamageWithBuffs(int grenadeLevel, int iceLevel) const;

    void EnableLeftHand();
    void EnableRightHand();
    void DisableHands();

private:
    void OnEnable() override;

    void AimSpreadMuzzles(int spreadLevel);
    void GunRecoil(float totalTime);
    void StartParticles();
    void UpdateCurrentHandModel();

    Ref<PlayerController> currentPlayerController;
};
