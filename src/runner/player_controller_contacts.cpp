// What happens when the runner touches something.

#include "core/game_controller.h"
#include "core/remote_variables.h"
#include "core/tags.h"
#include "core/tessik_extensions.h"
#include "engine/physics/collider.h"
#include "engine/platform/log.h"
#include "runner/gates/runner_buff_gate_controller.h"
#include "runner/obstacles/end_game_obstacle_controller.h"
#include "runner/obstacles/game_obstacle_controller.h"
#include "runner/player_controller.h"
#include "runner/targets/ball_stub_controller.h"
#include "runner/targets/corn_target_controller.h"
#include "runner/track/money_collectable_controller.h"
#include "services/event_controller.h"
#include "workshop/take_apart/gun_part_gate_controller.h"
#include "workshop/take_apart/gun_strova_area_controller.h"

namespace {

constexpr float WALL_KNOCKBACK = 10, WALL_KNOCKBACK_SECONDS = 1;
// Also in percent of the track: from 0.9 this bounce leads back to 0.896, where a wall would throw
// the runner to 0.8.
constexpr float LEVEL_END_KNOCKBACK = 0.4f, LEVEL_END_KNOCKBACK_SECONDS = 0.4f;
constexpr float SLOW_BAND_FACTOR = 0.5f, FAST_BAND_FACTOR = 2;

bool IsBand(const Object& object) {
    return object.tag == Tags::SLOW_BAND || object.tag == Tags::FAST_BAND;
}

} // namespace

// The checks do not exclude each other. Walls and level-end blocks are known by their component,
// the rest by tag, and an object that meets several conditions has each effect in this order.
// Whatever carries one of these tags must also have the component that is fetched for it.
void PlayerController::OnTriggerEnter(Object& other) {
    if (other.tag == Tags::COLLECTABLE) other.Get<MoneyCollectableController>()->MoneyCollected();
    if (const auto wall = other.Get<GameObstacleController>()) HitWall(*wall);
    if (const auto block = other.Get<EndGameObstacleController>()) HitLevelEndBlock(*block);
    if (other.tag == Tags::GATE) PassGate(other);
    if (other.tag == Tags::GUN_PART_GATE) other.Get<GunPartGateController>()->DeactivateGate(true);
    if (other.tag == Tags::FORCE_DOUBLE_HAND_GATE) PassDoubleHandGate(other);
    if (other.tag == Tags::GUN_STROVA_AREA) other.Get<GunStrovaAreaController>()->DeactivateGate(true);
    if (other.tag == Tags::GUN_CRAFTING_ZONE) EnterCraftingZone(other);
    if (other.tag == Tags::END_GAME_ENTRANCE) EnterLevelEnd();
    if (other.tag == Tags::LEVEL_END_GUN) ReachLevelEndGun(other);
    if (other.tag == Tags::CORN_TARGET) other.Get<CornTargetController>()->CollideWithPlayer();
    if (other.tag == Tags::BALL_STUB) other.Get<BallStubController>()->CollideWithPlayer();
}

void PlayerController::OnTriggerStay(Object& other) {
    // Applied for as long as the contact lasts and not just on entry, so the band's speed comes
    // back after something else has changed it, such as a bullet's slowdown.
    if (IsBand(other)) EnterBand(other.tag == Tags::SLOW_BAND);
}

void PlayerController::OnTriggerExit(Object& other) {
    if (IsBand(other)) ExitBand();
}

void PlayerController::HitWall(GameObstacleController& wall) {
    KnockbackPlayer(WALL_KNOCKBACK, WALL_KNOCKBACK_SECONDS);
    // Has to follow KnockbackPlayer, whose SetSpeed(0) clears the mark.
    hasHitWall = true;
    OnWallHit.Raise();
    // Goes through the same door as a shot, so a wall that is immune or already dead loses
    // nothing.
    wall.DecreaseHealth(1);
}

void PlayerController::HitLevelEndBlock(EndGameObstacleController& block) {
    // Two blocks of a row can be touched at once.
    if (GameController::instance->IsLevelOver()) return;
    block.SetHighScore();
    KnockbackPlayer(LEVEL_END_KNOCKBACK, LEVEL_END_KNOCKBACK_SECONDS);
    GameController::instance->LevelCompleted();
    EventController::LevelEndFinished(block.GetObstacleIndex(), block.GetObstacleCurrentHealth());
}

void PlayerController::PassGate(Object& object) {
    GateController& gate = *object.Get<GateController>();
    // A locked gate is turned down as well, and returning here leaves it as it was, since
    // DeactivateGate is not reached.
    if (gate.IsDeactivated() || !gate.IsUnlocked()) {
        TX_Print("Cannot get the gate buffs because it is deactivated before.");
        return;
    }
    // A gate with this component raises a gun buff, by whole levels. The others raise one of the
    // player's values and may do so by fractions.
    if (const auto skillGate = object.Get<RunnerBuffGateController>()) {
        CollectGunBuff(skillGate->gateGunBuff, ToInt(gate.GetBuffAmount()));
    } else {
        UpgradePlayer(gate.GetGateBuffType(), gate.GetBuffAmount());
    }
    gate.DeactivateGate(true);
}

void PlayerController::PassDoubleHandGate(Object& object) {
    GameController::instance->DoubleHandRewardedWatched();
    object.Get<GateController>()->DeactivateGate(true);
}

void PlayerController::EnterCraftingZone(Object& zone) {
    // This shuts both IsActing and SetSpeedIfUnderWay, so until StartShooting clears it the runner
    // cannot steer or strike, and no band or bullet sets it moving.
    isMergeStarted = true;
    SetSpeed(0);
    // The runner stands in the zone and rides on from there after the merge. With its collider
    // off, the zone cannot stop it a second time.
    zone.Get<BoxCollider>()->SetEnabled(false);
    GameController::instance->SetMergeZone();
}

void PlayerController::EnterLevelEnd() {
    GameController::instance->UnloadCurrentLevel();
    // Unlike the merge stop, this one is final for bands and slowdowns, because it sets
    // hasRideEnded.
    StopPlayerAndShooting();
    EventController::LevelEndStarted();
    GameController::instance->StartLevelEnd();
}

void PlayerController::ReachLevelEndGun(Object& gun) {
    if (GameController::instance->IsLevelOver()) return;
    GameController::instance->LevelCompleted();
    KnockbackPlayer(LEVEL_END_KNOCKBACK, LEVEL_END_KNOCKBACK_SECONDS);
    gun.Get<Collider>()->SetEnabled(false);
    EventController::LevelEndGunReached();
}

void PlayerController::EnterBand(bool slowDownBand) {
    // Reckoned from the fixed phase speed, not the current one, because this runs again and again
    // during the contact, and halving the current speed each time would soon bring the runner to a
    // halt. With a phase speed of 6 a slow band gives 3 and a fast one 12.
    SetSpeedIfUnderWay(RemoteVariables::second_phase_speed *
                       (slowDownBand ? SLOW_BAND_FACTOR : FAST_BAND_FACTOR));
}

void PlayerController::ExitBand() {
    // Bands may lie in both phases, so the speed to return to depends on whether the guns are out.
    SetSpeedIfUnderWay(isShooterGame ? RemoteVariables::second_phase_speed
                                     : RemoteVariables::first_phase_speed);
}

void PlayerController::UpgradePlayer(GateBuffType buffType, float amount) {
    GameController& game = *GameController::instance;
    switch (buffType) {
        case GateBuffType::ScrewPower: game.AdditionalScrewPower(amount); break;
        case GateBuffType::Range: game.AdditionalRange(amount); break;
        case GateBuffType::ScrewRate: game.AdditionalScrewRate(amount); break;
        case GateBuffType::FireRate: game.AdditionalFireRate(amount); break;
        case GateBuffType::FirePower: game.AdditionalShootingPower(amount); break;
        default: Log::Info("No buff type found");
    }
}

void PlayerController::CollectGunBuff(GunBuffs gunBuff, int amount) {
    GameController& game = *GameController::instance;
    const auto raise = [amount](bool& isOn, int& level) {
        // The switch goes on even if the level stays at 0; BuffLevel then gives 0, just as with
        // the buff off.
        isOn = true;
        // Keeps the level from 0 to MAX_BUFF_LEVEL by trimming what is added: at level 5 an amount
        // of 3 adds 1, and at level 2 an amount of -5 takes away 2.
        level += std::clamp(amount, -level, MAX_BUFF_LEVEL - level);
    };
    switch (gunBuff) {
        case GunBuffs::Ice: raise(game.IceShot, iceShootCountGateValue); break;
        case GunBuffs::Piercing: raise(game.PiercingShot, piercingShootCountGateValue); break;
        case GunBuffs::Grenade: raise(game.GrenadeShot, grenadeShootCountGateValue); break;
        case GunBuffs::Spread: raise(game.SpreadShot, spreadShootCountGateValue); break;
        default: Log::Info("No gun buff type found");
    }
}
