// The runner's ride, its steering, its strokes and its guns.

#include "runner/player_controller.h"

#include <cmath>

#include "core/game_controller.h"
#include "core/lists.h"
#include "core/panels/panel_manager.h"
#include "core/remote_variables.h"
#include "core/tessik_extensions.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/spline_follower.h"
#include "runner/guns/gun_controller.h"
#include "runner/timer.h"
#include "services/audio_manager.h"
#include "ui/game_play_panel.h"
#include "workshop/screws/screw_drivers_controller.h"

namespace {

using Remote = RemoteVariables;

constexpr float DRAG_PER_SENSITIVITY = 50;
constexpr float STROKE_SPEED_UP_PER_RATE = 1.3f;
constexpr float HAND_MOVE_SECONDS = 0.5f, HAND_SETTLE_SECONDS = 0.3f;
constexpr int LIVE_CAMERA_PRIORITY = 11, WAITING_CAMERA_PRIORITY = 9;

constexpr float GUN_LIFT = 0.5f, GUN_SHIFT_SECONDS = 0.1f;
constexpr float DROP_HOP = 0.3f, DROP_END_Y = -2, DROP_HOP_SECONDS = 0.2f, DROP_FALL_SECONDS = 0.5f;

constexpr float MAX_KNOCKBACK_FORCE = 25;
constexpr float SLOWED_SPEED = 1, SLOWED_SECONDS = 0.2f;

// Seconds between two strokes. Each point of draw rate divides the wait by 1.3: rate 0 gives the
// full screwdriver_max_draw_time, and rate 2 gives that time divided by 1.69.
float StrokeInterval(float drawRate) {
    return Remote::screwdriver_max_draw_time / std::pow(STROKE_SPEED_UP_PER_RATE, drawRate);
}

} // namespace

void PlayerController::OnEnable() {
    GameController::OnDoubleHandRewardedWatched.SubscribeWhileEnabled(this,
                                                                      &PlayerController::ActivateDoubleHand);
    GameController::OnDoubleHandRewardedWatched.SubscribeWhileEnabled(this,
                                                                      &PlayerController::CheckPlatformLimits);
    GameController::OnScrewSliderFilled.SubscribeWhileEnabled(this, &PlayerController::CheckPlatformLimits);
}

void PlayerController::OnStart() {
    CheckPlatformLimits();
}

void PlayerController::OnUpdate() {
    if (!IsActing()) {
        // Forgetting the anchor makes the first step after a pause only note the pointer, so the
        // runner does not jump by the way the finger went in the meantime.
        isDragAnchored = false;
        return;
    }
    if (!isGameStarted) StartRide();
    SlideWithSplineFollower();
    // StartRide sets canShoot long before there is a gun phase, so it is isShooterGame that holds
    // the fire back until StartShooting. Later canShoot alone ends it, when StopPlayerAndShooting
    // clears it.
    if (isShooterGame && canShoot) ShootWithTimer();
    if (isScrewGame && canScrew) {
        const float drawRate = GameController::instance->GetScrewRate();
        ScrewWithRightHandTimer(drawRate);
        ScrewWithLeftHandTimer(drawRate);
    }
}

bool PlayerController::IsActing() const {
    return !isMergeStarted && PanelManager::IsPanelActive<GamePlayPanel>();
}

void PlayerController::SetPlayerStartPosition(float percentage) {
    follower->SetPercent(percentage);
}

void PlayerController::StartRide() {
    isGameStarted = true;
    canShoot = true;
    SetPlayerSpeed();
}

void PlayerController::SetPlayerSpeed() {
    SetSpeed(Remote::first_phase_speed);
}

void PlayerController::SetSpeed(float speed) {
    follower->followSpeed = speed;
    // Whoever sets a speed, even 0, takes back the mark that a wall has stopped the ride.
    hasHitWall = false;
}

// Bands and bullets may free a ride that a wall has stopped, but no other.
void PlayerController::SetSpeedIfUnderWay(float speed) {
    if (!isGameStarted || isMergeStarted || hasRideEnded || GameController::instance->IsLevelOver()) return;
    SetSpeed(speed);
}

void PlayerController::TemporarilySlowPlayer() {
    SetSpeedIfUnderWay(SLOWED_SPEED);
    // The conditions are checked again when the delay is over, so a ride that has ended or reached
    // the merge stop in those 0.2 seconds is not set going.
    After(SLOWED_SECONDS, [this] { SetSpeedIfUnderWay(Remote::second_phase_speed); });
}

void PlayerController::KnockbackPlayer(float forceAmount, float time) {
    SetSpeed(0);
    if (forceAmount >= MAX_KNOCKBACK_FORCE) TX_Print("Too much force for knockback. Setting it to 25f.");
    const float from = follower->Percent();
    // The follower counts in shares from 0 to 1, the force in percent. From 0.5 a force of 10
    // leads back to 0.4; from 0.05 it would lead to -0.05 and is held at 0, the start of the
    // track.
    const float to = std::max(from - std::min(forceAmount, MAX_KNOCKBACK_FORCE) / 100, 0.f);
    // Two knockbacks at once would both write the follower's place, so the newer one replaces the
    // older.
    knockback.Kill();
    knockback = AnimateValue(from, to, [this](float percent) { follower->SetPercent(percent); }).Over(time);
}

void PlayerController::StopPlayerAndShooting() {
    SetSpeed(0);
    // From here on SetSpeedIfUnderWay refuses, so neither a band nor a slowdown still waiting to
    // end can move the runner again.
    hasRideEnded = true;
    canShoot = false;
}

float PlayerController::DragPerUnit() {
    // The added 1 keeps the divisor above 0 at sensitivity 0. There 50 screen units steer by one
    // world unit; at sensitivity 1 it takes 100.
    return (GameController::instance->sensitivity + 1) * DRAG_PER_SENSITIVITY;
}

void PlayerController::SlideWithSplineFollower() {
    const float pointerX = Input::Position().x;
    // The press that starts or resumes play may lie steps back, and the finger anywhere by now.
    if (isDragAnchored && Input::IsHeld() && !Input::WasPressed()) {
        Vec3 position = GetObject().LocalPosition();
        // At 50 screen units to the world unit, a finger that moved 25 to the right since the last
        // step shifts the runner by 0.5, unless the platform's edge comes first.
        position.x = Clamp(position.x + (pointerX - mouseStartPos) / DragPerUnit(), platformLimits.MinValue,
                           platformLimits.MaxValue);
        GetObject().SetLocalPosition(position);
    }
    // Noted on every acting step, held or not, so a step steers only by the change since the one
    // before. At the edge the anchor still follows the finger, and turning back steers at once
    // instead of first making up the lost way.
    mouseStartPos = pointerX;
    isDragAnchored = true;
}

void PlayerController::CheckPlatformLimits() {
    const GameController& game = *GameController::instance;
    // The limits go by the current screwdriver index, so they are read anew at the start and after
    // the events that OnEnable ties to this method.
    platformLimits = EntryOrLast(game.doubleHandPlatformLimits, game.GetCurrentScrewDriverIndex());
}

void PlayerController::AssignCameraPriorities() {
    ScrewCamera->priority = LIVE_CAMERA_PRIORITY;
    GunCamera->priority = WAITING_CAMERA_PRIORITY;
}

void PlayerController::SwitchToGunCamera() {
    GunCamera->priority = LIVE_CAMERA_PRIORITY;
}

void PlayerController::ActivateDoubleHand() {
    // The same reward has two meanings: with the guns out it doubles them, and before that it
    // brings in the second hand.
    if (isShooterGame) {
        SpawnAdditionalWeapons();
    } else {
        MoveHandsIntoPlace();
    }
}

void PlayerController::MoveHandsIntoPlace() {
    // Strokes rest while the hands travel. AllowScrewing lets them go on after 0.5 seconds of
    // movement and 0.3 of settling.
    canScrew = false;
    Object& leftHand = leftHandScrewDriversController->GetObject();
    TX_Show(leftHand);
    Animate(leftHand).MoveLocal(RIGHT_HAND_POSITION * Vec3{-1, 1, 1}).Over(HAND_MOVE_SECONDS);
    Animate(rightHandScrewDriversController->GetObject())
        .MoveLocal(RIGHT_HAND_POSITION)
        .Over(HAND_MOVE_SECONDS)
        .Then([this] { After(HAND_SETTLE_SECONDS, [this] { AllowScrewing(); }); });
}

void PlayerController::AllowScrewing() {
    canScrew = true;
    // Both timers get the same value and run on the same interval, so the two hands strike in
    // step.
    screwRightHandTimer = screwLeftHandTimer = StrokeInterval(GameController::instance->GetScrewRate());
}

void PlayerController::ScrewWithRightHandTimer(float drawRate) {
    if (IsDue(screwRightHandTimer, StrokeInterval(drawRate))) rightHandScrewDriversController->ScrewShoot();
}

void PlayerController::ScrewWithLeftHandTimer(float drawRate) {
    // IsDue has to come first. It moves the timer on, and behind the double-hand check the left
    // timer would stand still until the second hand came, and lose step with the right one.
    if (IsDue(screwLeftHandTimer, StrokeInterval(drawRate)) &&
        GameController::instance->isDoubleHandActivated) {
        leftHandScrewDriversController->ScrewShoot();
    }
}

void PlayerController::HideScrews() {
    TX_Hide(rightHandScrewDriversController->GetObject());
    TX_Hide(leftHandScrewDriversController->GetObject());
}

void PlayerController::StartShooting() {
    canShoot = true;
    isShooterGame = true;
    isScrewGame = false;
    // EnterCraftingZone set this. While it stands, IsActing is false and the runner neither steers
    // nor fires.
    isMergeStarted = false;
    SetSpeed(Remote::second_phase_speed);
    SwitchToGunCamera();
    HideScrews();
    RepositionGuns();
}

void PlayerController::ShootWithTimer() {
    // The guns share one timer, so they fire as a volley with a single sound.
    if (!IsDue(shootTimer, GameController::instance->CalculateShootTime())) return;
    AudioManager::instance->Play("Shoot");
    // Four plain ints follow each other here, so their order has to match ShootWithGuns: grenade,
    // ice, piercing, spread.
    ShootWithGuns(BuffLevel(GunBuffs::Grenade), BuffLevel(GunBuffs::Ice), BuffLevel(GunBuffs::Piercing),
                  BuffLevel(GunBuffs::Spread));
}

void PlayerController::ShootWithGuns(int grenadeLevel, int iceLevel, int piercingLevel, int spreadLevel) {
    for (Ref<Object> gun : Guns)
        gun->Get<GunController>()->Shoot(grenadeLevel, iceLevel, piercingLevel, spreadLevel);
}

// The level is kept here and the switch in GameController. Turning the switch off yields 0 but
// keeps the level, which counts again once the switch is back on.
int PlayerController::BuffLevel(GunBuffs gunBuff) const {
    const GameController& game = *GameController::instance;
    switch (gunBuff) {
        case GunBuffs::Ice: return game.IceShot ? iceShootCountGateValue : 0;
        case GunBuffs::Piercing: return game.PiercingShot ? piercingShootCountGateValue : 0;
        case GunBuffs::Grenade: return game.GrenadeShot ? grenadeShootCountGateValue : 0;
        case GunBuffs::Spread: return game.SpreadShot ? spreadShootCountGateValue : 0;
    }
    return 0;
}

void PlayerController::ActivateGun(CustomGun gun, int index) {
    if (!gunTemplate) {
        TX_Print("There is no gun template.");
        return;
    }
    const Ref<Object> object = Object::Instantiate(gunTemplate, {.parent = GunParent});
    object->SetLocalPosition(object->LocalPosition() + UP * GUN_LIFT);
    Guns.push_back(object);
    // The description is kept beside the object so that SpawnAdditionalWeapons can build the same
    // gun again.
    customGuns.push_back(gun);
    lastIndexForRewardedGuns = index;

    GunController& controller = *object->Get<GunController>();
    controller.CreateGun(gun.bodyLevel, gun.scopeLevel, gun.barrelLevel, gun.magLevel, index, this);
    controller.ChangeGunDamage(gun.gunPower * Remote::double_hand_fire_power_coefficient);
}

void PlayerController::SpawnAdditionalWeapons() {
    if (customGuns.empty()) return;
    // ActivateGun appends to customGuns. Looping over the member itself would break its iterators
    // as it grows, so the loop runs over a copy of the guns there were at the start.
    const std::vector<CustomGun> originals = customGuns;
    // ActivateGun stores each index it is given, so the numbers run on: if the last gun had index
    // 1, two copies get 2 and 3.
    for (const CustomGun& gun : originals) ActivateGun(gun, lastIndexForRewardedGuns + 1);
    RepositionGuns();
    OnDoubleWeaponSpawned.Raise();
}

void PlayerController::DestroyGun(int index) {
    if (index < 0 || index >= CountOf(Guns)) {
        TX_Print("There is something wrong with destroying a gun. " + std::to_string(index) +
                 "is the index of the gun.");
        return;
    }
    if (Guns.size() == 1) {
        TX_Print("You have only 1 gun, you cannot drop this gun");
        return;
    }
    const Ref<Object> dropped = Guns[index];
    Guns.erase(Guns.begin() + index);
    // Let go from GunParent, it falls by itself and no longer moves with the guns still carried.
    dropped->SetParent(nullptr);
    TX_MoveUpAndMoveDown(dropped, DROP_HOP, DROP_END_Y, DROP_HOP_SECONDS, DROP_FALL_SECONDS);
    // Taking one out moves those behind it forward, and DestroyGun expects a place in this list.
    // When the middle one of guns 0, 1 and 2 is dropped, the last has to learn that it is now 1.
    for (int i = 0; i < CountOf(Guns); ++i) Guns[i]->Get<GunController>()->ChangeGunIndex(i);
    RepositionGuns();
}

void PlayerController::RepositionGuns() {
    ShowGunHands();
    // A negative distance would turn the row round, and the list has to run from left to right.
    const float spacing = std::abs(Remote::distance_between_guns);
    // Centres the row on the parent: three guns stand at -1, 0 and 1 times the spacing, two at
    // -0.5 and 0.5. Without the cast, the halves of an even count would be lost.
    const float middle = static_cast<float>(CountOf(Guns) - 1) / 2;
    for (int i = 0; i < CountOf(Guns); ++i) {
        Animate(Guns[i]).MoveLocalX((static_cast<float>(i) - middle) * spacing).Over(GUN_SHIFT_SECONDS);
    }
}

void PlayerController::ShowGunHands() {
    // A gun that stood at the end may now be in the middle, so all hands go off before the
    // outermost guns get theirs. A single gun shows only the left hand.
    for (Ref<Object> gun : Guns) gun->Get<GunController>()->DisableHands();
    if (!Remote::show_gun_hands || Guns.empty()) return;
    Guns.front()->Get<GunController>()->EnableLeftHand();
    if (Guns.size() > 1) Guns.back()->Get<GunController>()->EnableRightHand();
}
