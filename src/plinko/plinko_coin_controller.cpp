/*
 * Decides what happens to a coin at each contact on the peg board. Pegs light up, while a bag or
 * the destroy zone pays, reports the coin as finished and destroys it. A pipe hands the coin to
 * the upgrade box instead. Two routines started with the drop keep it from lasting for ever: one
 * pushes a coin that has stopped, the other destroys one that is still there after the time limit.
 */
#include "plinko/plinko_coin_controller.h"

#include <algorithm>

#include "core/layers.h"
#include "core/remote_variables.h"
#include "core/tags.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/random.h"
#include "engine/widgets/image.h"
#include "plinko/bags/bag_placement_area_controller.h"
#include "plinko/bags/plinko_bag_controller.h"
#include "plinko/plinko_controller.h"
#include "plinko/upgrade_box_controller.h"
#include "services/audio_manager.h"

namespace {

constexpr int PLAYING_SORTING_ORDER = 1;
constexpr Vec3 EFFECT_OFFSET{0, 0, 3};
constexpr float PEG_FADE_SECONDS = 0.3f;

constexpr float SECONDS_BEFORE_NUDGES = 5, SECONDS_BETWEEN_NUDGES = 0.15f;
constexpr float STUCK_SPEED = 0.03f;
constexpr int NUDGE_SIDEWAYS = 200, NUDGE_UP_LEAST = 100, NUDGE_UP_MOST = 200;

} // namespace

void PlinkoCoinController::SetColor(Color color) {
    sprite->color = color;
}

void PlinkoCoinController::SetCollectable() {
    sprite->sortingOrder = PLAYING_SORTING_ORDER;
    StartRoutine(CheckStuck());
    StartRoutine(SafeRoutine());
}

// A coin that has been destroyed or has entered a pipe hears no more of that step's contacts.
void PlinkoCoinController::OnCollision(Object& other) {
    // Tags are tested first; a slot is recognised by its component, not by a tag.
    if (other.tag == Tags::DESTROY_OBJECT) {
        DestroyCoin();
    } else if (other.tag == Tags::PLINKO_OBSTACLE) {
        ColorPlinkoObstacle(other);
    } else if (other.tag == Tags::PIPE_COLLIDER) {
        EnterPipe(other);
    } else if (const auto slot = other.Get<BagPlacementAreaController>()) {
        EnterTheBag(*slot);
    }
}

// Also the end of a coin that runs out of time, so such a coin is paid and counted like one that
// reached the destroy zone.
void PlinkoCoinController::DestroyCoin() {
    const Vec3 position = GetObject().Position();
    AudioManager::instance->Play("CoinDestroySound");
    // The index 0 is not used, since only EnterBag looks up a bag's pay.
    PlinkoController::instance->MoneyEarned(PlinkoController::EarningType::Destroyer, position, 0);
    Object::Instantiate(ballDestroyEffect, {.position = position + EFFECT_OFFSET});
    PlinkoController::instance->CoinInteracted(*this);
    GetObject().Destroy();
}

void PlinkoCoinController::ColorPlinkoObstacle(Object& peg) {
    // Each coin lights a given peg only once, so resting or bouncing on it does not repeat the
    // sound. Other coins keep their own lists and can light it again.
    if (std::ranges::count(collidedObstacles, Ref<Object>{peg}) > 0) return;
    collidedObstacles.push_back(peg);
    AudioManager::instance->Play("EndGameHit");

    const Ref<MeshRenderer> model = peg.Get<MeshRenderer>();
    // A fade left from another coin's hit would otherwise go on changing the colour set below.
    KillTweens(model);
    model->color = Color::GREEN;
    // The fade is the peg's own, so that it outlasts the coin.
    model->AnimateColor(model, PEG_COLOR).Over(PEG_FADE_SECONDS);
}

void PlinkoCoinController::EnterPipe(const Object& pipe) {
    AudioManager::instance->Play("EnterPipeSound");
    // Stays off until LeavePipe, so the coin makes no contacts on its way through the pipe.
    collider->SetEnabled(false);
    // Ends the loop in CheckStuck; a coin in the pipe or the box must not be nudged.
    isInsideOfTheBox = true;
    PlinkoController::instance->upgradeBox->MoveObjectAlongPipe(this, pipe);
}

void PlinkoCoinController::LeavePipe(Vec2 force) {
    // The bench comes to stand in front of the box, and must not catch what lies in it.
    GetObject().layer = Layers::DEBRIS;
    body->AddForce(force);
    collider->SetEnabled(true);
}

void PlinkoCoinController::EnterTheBag(const BagPlacementAreaController& slot) {
    // An empty slot neither pays nor stops the count, and the coin goes on.
    if (!slot.IsAllocated()) return;
    AudioManager::instance->Play("Merge");
    PlinkoController::instance->MoneyEarned(PlinkoController::EarningType::EnterBag, GetObject().Position(),
                                            slot.AllocatedBag()->ShakeBagAndGetIndex());
    // Reported before the coin is destroyed, because the controller marks the coin itself as
    // counted.
    PlinkoController::instance->CoinInteracted(*this);
    GetObject().Destroy();
}

// The vertical part is never negative, so a nudge such as (-150, 120) lifts the coin while pushing
// it to a random side.
void PlinkoCoinController::AddRandomForce() {
    body->AddForce(
        Vec2{Random::Int(-NUDGE_SIDEWAYS, NUDGE_SIDEWAYS), Random::Int(NUDGE_UP_LEAST, NUDGE_UP_MOST)});
}

Routine PlinkoCoinController::CheckStuck() {
    // No coin is nudged in the first 5 seconds; after that its speed is checked about every 0.15
    // seconds of real time.
    co_await Seconds{SECONDS_BEFORE_NUDGES};
    while (!isInsideOfTheBox) {
        if (glm::length(body->Velocity()) < STUCK_SPEED) AddRandomForce();
        co_await RealSeconds{SECONDS_BETWEEN_NUDGES};
    }
}

Routine PlinkoCoinController::SafeRoutine() {
    co_await RealSeconds{static_cast<float>(RemoteVariables::plinko_safe_check_time)};
    // The coin may have ended earlier in this very step.
    if (!PlinkoController::instance->IsMergeStarted() && !GetObject().IsDoomed()) DestroyCoin();
}
