/*
 * Fires one gun and keeps its look up to date. CreateGun has to come first, because DropGun
 * reports to the owner and index stored there. On each volley Shoot takes range, speed and timing
 * from GameController, scales totalDamage by the buffs and hands the result to one Shooter or to
 * all of them. Recoil and flashes follow. The hands are a separate matter: they change when a side
 * is enabled or a glove is claimed.
 */
#include "runner/guns/gun_controller.h"

#include "core/game_controller.h"
#include "core/lists.h"
#include "core/remote_variables.h"
#include "core/tessik_extensions.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particles.h"
#include "runner/guns/model_list.h"
#include "runner/guns/shooter.h"
#include "runner/player_controller.h"
#include "services/audio_manager.h"

namespace {

// For a grenade this takes the place of the projectile speed and ends up as a duration, so a long
// throw takes as long as a short one.
constexpr float GRENADE_FLIGHT_SECONDS = 1;
constexpr float RECOIL_Z = -0.3f;
constexpr Vec3 RECOIL_TILT{-10, 0, 0};

// Levels count from 1 and entries from 0. With multipliers {1.5, 2}, level 2 reads entry 1 and
// gives 2, while level 0 gives 1 and leaves the damage as it is.
float MultiplierAt(const std::vector<float>& multipliers, int buffLevel) {
    return buffLevel > 0 ? EntryOrLast(multipliers, buffLevel - 1) : 1;
}

} // namespace

void GunController::OnEnable() {
    GameController::OnGloveClaimed.SubscribeWhileEnabled(this, &GunController::UpdateCurrentHandModel);
}

void GunController::CreateGun(int bodyLevel, int scopeLevel, int barrelLevel, int magLevel, int index,
                              Ref<PlayerController> playerController) {
    currentPlayerController = playerController;
    gunIndex = index;
    GunBarrels->Show(barrelLevel);
    GunBodies->Show(bodyLevel);
    GunScopes->Show(scopeLevel);
    GunMags->Show(magLevel);
}

void GunController::ChangeGunDamage(float damage) {
    // The floor keeps weak guns useful: a coefficient of 0.5 and a damage of 1 give 0.5, which is
    // raised to 1.
    totalDamage = std::max(1.f, RemoteVariables::gun_power_coefficient * damage);
}

void GunController::DropGun() {
    for (const Ref<Collider> collider : GunColliders) collider->SetEnabled(false);
    if (GunRigidbody) GunRigidbody->Remove();
    // Once the gun has no parent, a recoil that still ran would pull it to the start of the track.
    KillTweens(GetObject());
    // The owner knows the gun only by this index, so ChangeGunIndex must have been called if the
    // row has shifted.
    currentPlayerController->DestroyGun(gunIndex);
    AudioManager::instance->Play("WeaponDrop");
}

void GunController::Shoot(int grenadeLevel, int iceLevel, int piercingLevel, int spreadLevel) {
    const GameController& game = *GameController::instance;
    const float range = game.GetRange();
    const float speed = grenadeLevel > 0 ? GRENADE_FLIGHT_SECONDS : game.baseProjectileSpeed;
    const float power = EnhanceTotalDamageWithBuffs(grenadeLevel, iceLevel);

    // The side muzzles turn before anything is fired, since a Shooter reads its forward axis at
    // launch.
    if (spreadLevel > 0) AimSpreadMuzzles(spreadLevel);
    // Without spread only the centre muzzle fires. With it each muzzle fires at full power; the
    // damage is not shared out.
    const int muzzles = spreadLevel > 0 ? CountOf(Shooters) : 1;
    for (int i = 0; i < muzzles; ++i) {
        Shooters[i]->ShootWithBuffs(power, range, speed, iceLevel, piercingLevel, grenadeLevel);
    }
    GunRecoil(game.CalculateShootTime());
    StartParticles();
}

// The two buffs multiply: 10 damage with factors 1.5 and 1.2 makes 18.
float GunController::EnhanceTotalDamageWithBuffs(int grenadeLevel, int iceLevel) const {
    return totalDamage * MultiplierAt(RemoteVariables::gun_grenade_damage_multipliers, grenadeLevel) *
           MultiplierAt(RemoteVariables::gun_ice_damage_multipliers, iceLevel);
}

// Needs a level of at least 1 and three muzzles.
void GunController::AimSpreadMuzzles(int spreadLevel) {
    const float angle = EntryOrLast(RemoteVariables::gun_spread_buff_angles, spreadLevel - 1);
    Shooters[1]->GetObject().SetLocalEuler({0, angle, 0});
    Shooters[2]->GetObject().SetLocalEuler({0, -angle, 0});
}

// The kick and its return fill totalTime exactly, while the tilt settles earlier. For 0.6 seconds
// the gun goes back for 0.2 and returns for 0.4; it tilts for about 0.17 and levels out over 0.3,
// done at about 0.47.
void GunController::GunRecoil(float totalTime) {
    const float kickTime = totalTime / 3, tiltTime = totalTime / 3.5f;
    Animate().MoveLocalZ(RECOIL_Z).Over(kickTime).Eased(Ease::Linear);
    Animate().MoveLocalZ(0).Delayed(kickTime).Over(totalTime - kickTime).Eased(Ease::Linear);
    Animate().RotateLocal(RECOIL_TILT).Over(tiltTime).Eased(Ease::OutQuint);
    Animate().RotateLocal({}).Delayed(tiltTime).Over(totalTime / 2).Eased(Ease::InOutBack);
}

void GunController::StartParticles() {
    for (const Ref<ParticleSystem> particles : GunParticles) particles->Play();
}

void GunController::EnableLeftHand() {
    // The hand is shown first because UpdateCurrentHandModel skips one that is not active.
    TX_Show(LeftHand);
    TX_Hide(RightHand);
    UpdateCurrentHandModel();
}

void GunController::EnableRightHand() {
    TX_Show(RightHand);
    TX_Hide(LeftHand);
    UpdateCurrentHandModel();
}

void GunController::DisableHands() {
    TX_Hide(LeftHand);
    TX_Hide(RightHand);
}

void GunController::UpdateCurrentHandModel() {
    const int glove = GameController::instance->GetCurrentGloveStartLevel();
    // A hidden hand keeps its old skin and catches up when it is enabled.
    if (LeftHand->IsActive()) LeftHandSkins->Show(glove);
    if (RightHand->IsActive()) RightHandSkins->Show(glove);
}
