#pragma once

#include <vector>

#include "core/data/clamp_variable.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"
#include "runner/guns/gun_buffs.h"
#include "workshop/merge/custom_gun.h"

class EndGameObstacleController;
class GameObstacleController;
class ScrewDriversController;
class SplineFollower;
class VirtualCamera;
enum class GateBuffType;

// The runner. A follower carries it along the track and a drag steers it sideways. It strikes with two
// screwdrivers until the crafting zone, waits there while guns are merged, and fires them from then on.
// Whatever it touches on the way takes effect here.
class PlayerController : public Component {
public:
    static constexpr int MAX_BUFF_LEVEL = 6;
    // Where the right hand works. The left one mirrors it.
    static constexpr Vec3 RIGHT_HAND_POSITION{0.85f, 3, 0.5f};

    // A double hand has doubled the guns.
    static inline Event<> OnDoubleWeaponSpawned, OnWallHit;

    Ref<SplineFollower> follower;
    Ref<ScrewDriversController> rightHandScrewDriversController, leftHandScrewDriversController;
    Template gunTemplate;
    Ref<Object> GunParent;
    Ref<VirtualCamera> ScrewCamera, GunCamera;

    // A share of the track.
    void SetPlayerStartPosition(float percentage);
    void ActivateDoubleHand();
    void CheckPlatformLimits();
    void AssignCameraPriorities();
    void SwitchToGunCamera();

    void ActivateGun(CustomGun gun, int index);
    // The last gun cannot be dropped.
    void DestroyGun(int index);
    void StartShooting();

    // An enemy's bullet.
    void TemporarilySlowPlayer();
    // Back by `forceAmount` percent of the track. The ride stays stopped.
    void KnockbackPlayer(float forceAmount, float time);
    void StopPlayerAndShooting();

    void UpgradePlayer(GateBuffType buffType, float amount);
    void CollectGunBuff(GunBuffs gunBuff, int amount);

    bool IsGameStarted() const { return isGameStarted; }
    bool IsScrewGame() const { return isScrewGame; }
    bool IsMergeStarted() const { return isMergeStarted; }
    bool IsShooterGame() const { return isShooterGame; }
    // It steers, strikes and fires only under the in-level screen, and not during the merge stop.
    bool IsActing() const;
    // A wall has thrown it back, and nothing has set it going again.
    bool IsStoppedByWall() const { return hasHitWall && !knockback.IsRunning(); }
    ClampVariable PlatformLimits() const { return platformLimits; }
    // How far the finger moves, in screen units, to steer by one world unit.
    static float DragPerUnit();
    // 0 while the buff is off.
    int BuffLevel(GunBuffs gunBuff) const;
    // From left to right.
    const std::vector<Ref<Object>>& CarriedGuns() const { return Guns; }

    void OnTriggerEnter(Object& other) override;
    void OnTriggerStay(Object& other) override;
    void OnTriggerExit(Object& other) override;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

    void StartRide();
    void SetPlayerSpeed();
    void SetSpeed(float speed);
    void SetSpeedIfUnderWay(float speed);
    void SlideWithSplineFollower();

    void MoveHandsIntoPlace();
    void AllowScrewing();
    void ScrewWithRightHandTimer(float drawRate);
    void ScrewWithLeftHandTimer(float drawRate);
    void HideScrews();

    void ShootWithTimer();
    void ShootWithGuns(int grenadeLevel, int iceLevel, int piercingLevel, int spreadLevel);
    void SpawnAdditionalWeapons();
    void RepositionGuns();
    void ShowGunHands();

    void HitWall(GameObstacleController& wall);
    void HitLevelEndBlock(EndGameObstacleController& block);
    void PassGate(Object& object);
    void PassDoubleHandGate(Object& object);
    void EnterCraftingZone(Object& zone);
    void EnterLevelEnd();
    void ReachLevelEndGun(Object& gun);
    void EnterBand(bool slowDownBand);
    void ExitBand();

    bool isGameStarted = false, isScrewGame = true, isMergeStarted = false, isShooterGame = false;
    bool hasRideEnded = false, hasHitWall = false;
    Tween knockback;

    ClampVariable platformLimits;
    float mouseStartPos = 0;
    // Whether `mouseStartPos` is from the step before this one.
    bool isDragAnchored = false;

    bool canScrew = true;
    float screwRightHandTimer = 0, screwLeftHandTimer = 0;

    bool canShoot = false;
    float shootTimer = 0;
    std::vector<Ref<Object>> Guns;
    std::vector<CustomGun> customGuns;
    int lastIndexForRewardedGuns = 0;
    int iceShootCountGateValue = 0, piercingShootCountGateValue = 0;
    int grenadeShootCountGateValue = 0, spreadShootCountGateValue = 0;
};
