#include "pilot.h"

#include "core/game_controller.h"
#include "core/level_manager.h"
#include "core/remote_variables.h"
#include "core/tags.h"
#include "engine/physics/collider.h"
#include "runner/gates/runner_buff_gate_controller.h"
#include "runner/obstacles/end_game_obstacle_controller.h"
#include "runner/obstacles/game_obstacle_controller.h"
#include "runner/player_controller.h"
#include "runner/targets/ball_target_controller.h"
#include "runner/track/money_collectable_controller.h"

namespace {

constexpr float USUAL_SPEED = 10, SIGHT = 26, LANE_STEP = 0.2f;
// Nearer than this, there is no more time to shoot a thing down.
constexpr float LAST_SHOT = 4, SWERVE_DISTANCE = 9;
constexpr float WALL_CLEARANCE = 0.45f;
// Nearer than this, there is no more time to cross in front of a wall.
constexpr float LAST_CROSSING = 3;
// What one pass is sure to take off a wall.
constexpr float WEAK_WALL_HEALTH = 12;

// In about the worth of one coin.
constexpr float CRASH = -1e4f, PARTS = 12, SKILL = 10, DOUBLE_HAND = 60, STAT_GATE = 4, ENEMY = 6,
                SLOW_BAND = 2;
constexpr float GATE_POINT = 0.25f, MOST_FOR_GATE_POINTS = 12;
constexpr float MOST_BALLS_IN_A_PASS = 20;
// As the health of a wall that cannot be broken.
constexpr float STEEL = 1000;

float GateWorth(const GateController& gate, float distance) {
    const Object& object = gate.GetObject();
    if (gate.IsDeactivated()) return 0;
    if (object.tag == Tags::FORCE_DOUBLE_HAND_GATE) return DOUBLE_HAND;
    if (object.tag != Tags::GATE) return PARTS;
    if (object.Get<RunnerBuffGateController>()) return SKILL + gate.GetBuffAmount();
    if (!gate.IsUnlocked()) return distance > LAST_SHOT ? STAT_GATE : 0;
    const float value = gate.GetBuffAmount();
    return value < 0 ? value : STAT_GATE + std::min(value * GATE_POINT, MOST_FOR_GATE_POINTS);
}

// A weak wall is worth lining up with while it can still be shot. If every lane is barred, the weakest wall
// is the best hope.
float WallWorth(const ObstacleController& wall, float distance) {
    if (wall.isObstacleImmune) return distance < SWERVE_DISTANCE ? CRASH * STEEL : 0;
    if (distance < SWERVE_DISTANCE) return CRASH * std::ceil(wall.CurrentHealth());
    return wall.CurrentHealth() <= WEAK_WALL_HEALTH ? ENEMY : 0;
}

float ObstacleWorth(const ObstacleController& obstacle, float distance) {
    const Object& object = obstacle.GetObject();
    if (object.Get<GameObstacleController>()) return WallWorth(obstacle, distance);
    // The way through the rows is where they are weakest.
    if (object.Get<EndGameObstacleController>()) return -obstacle.CurrentHealth();
    return distance > LAST_SHOT ? ENEMY : 0;
}

float Worth(const Object& thing, float distance) {
    if (const auto gate = thing.Get<GateController>()) return GateWorth(*gate, distance);
    if (const auto obstacle = thing.Get<ObstacleController>()) return ObstacleWorth(*obstacle, distance);
    if (const auto money = thing.Get<MoneyCollectableController>()) return money->moneyAmount * 2;
    if (const auto target = thing.Get<BallTargetController>()) {
        return distance > LAST_SHOT ? std::min(target->RemainingHealth(), MOST_BALLS_IN_A_PASS) : 0;
    }
    if (thing.tag == Tags::SLOW_BAND) return SLOW_BAND;
    if (thing.tag == Tags::FAST_BAND) return -SLOW_BAND;
    return 0;
}

} // namespace

float Pilot::ChooseLane() {
    if (level != LevelManager::instance->currentLevel) LearnLevel();
    const PlayerController& runner = *GameController::instance->playerController;
    const float x = runner.GetObject().Position().x;
    const std::vector<Lure> lures = LookAhead();

    float bestLane = x, bestScore = -std::numeric_limits<float>::max();
    for (float lane = runner.PlatformLimits().MinValue; lane <= runner.PlatformLimits().MaxValue + LANE_STEP;
         lane += LANE_STEP) {
        // Of equal lanes the nearest, and a thing is best met in its middle.
        float score = -1e-5f * std::abs(lane - x);
        for (const Lure& lure : lures) {
            const float offCentre = std::abs(lane - lure.x) / lure.halfWidth;
            if (offCentre <= 1) {
                score += lure.worth * (1 - 0.3f * offCentre);
            } else if (lure.barsCrossing && (lane < lure.x) != (x < lure.x)) {
                score += lure.worth;
            }
        }
        if (score <= bestScore) continue;
        bestScore = score;
        bestLane = lane;
    }
    return bestLane;
}

void Pilot::LearnLevel() {
    level = LevelManager::instance->currentLevel;
    things = level ? level->GetAllInChildren<BoxCollider>() : decltype(things){};
    std::erase_if(things, [](Ref<BoxCollider> box) { return !box->IsTrigger(); });
}

std::vector<Pilot::Lure> Pilot::LookAhead() const {
    const Object& runner = GameController::instance->playerController->GetObject();
    const Vec3 body = runner.Get<BoxCollider>()->size;
    // On a faster ride everything is, in effect, nearer.
    const float haste = std::max(1.f, RemoteVariables::second_phase_speed / USUAL_SPEED);
    std::vector<Lure> lures;
    for (Ref<BoxCollider> box : things) {
        if (!box || !box->IsLive()) continue;
        const Vec3 centre = box->GetObject().ToWorld(box->center);
        const float ahead = centre.z - runner.Position().z, distance = ahead / haste;
        if (distance > SIGHT || ahead < -(box->size.z + body.z) / 2) continue;

        const float worth = Worth(box->GetObject(), distance);
        const float nearness = 1 / std::pow(std::max(distance, 0.f) + 4, 2.f);
        // What is wanted is aimed at; what is not must be missed by the whole runner.
        const float margin = worth < 0 ? body.x / 2 + WALL_CLEARANCE : 0;
        lures.push_back({centre.x, box->size.x / 2 + margin, worth * nearness,
                         worth <= CRASH && distance < LAST_CROSSING});
    }
    return lures;
}
