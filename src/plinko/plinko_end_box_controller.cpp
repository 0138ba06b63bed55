/*
 * Takes in balls while the run lasts, swaps them for coins, then lets the coins fall. A ball jumps
 * to the entry point and on landing gives its colour to a new coin, which joins
 * enteredCollectables. LevelEndTrigered ends the intake and hands that list to PlinkoController;
 * StartPlinko2D readies the coins and opens the floor two seconds later.
 */
#include "plinko/plinko_end_box_controller.h"

#include "core/tessik_extensions.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/random.h"
#include "plinko/plinko_coin_controller.h"
#include "plinko/plinko_controller.h"

namespace {

constexpr float JUMP_POWER = 5, JUMP_SECONDS = 0.5f;
constexpr int BIRTH_PUSH = 5;
constexpr float SECONDS_BEFORE_OPENING = 2, LID_SECONDS = 0.3f;
constexpr Vec3 LID_SWING{180, 0, 0};

} // namespace

void PlinkoEndBoxController::JumpToEndBox(Ref<Object> ball) {
    if (isLevelEndTrigered) return ball->Destroy();
    Animate(ball).Jump(entryPoint->Position(), JUMP_POWER).Over(JUMP_SECONDS).Then([this, ball] {
        Land(*ball);
    });
}

void PlinkoEndBoxController::Land(Object& ball) {
    // A ball may set off before the level ends and land after it. It then leaves no coin, so the
    // list already handed to StartPlinko does not grow.
    if (!isLevelEndTrigered) CollectableEntered(ball.GetInChildren<MeshRenderer>()->color);
    ball.Destroy();
}

void PlinkoEndBoxController::CollectableEntered(Color color) {
    const auto coin =
        Object::Instantiate(collectable, {.position = entryPoint->Position()})->Get<PlinkoCoinController>();
    coin->body->AddForce(Vec2{-Random::Int(-BIRTH_PUSH, BIRTH_PUSH), 0});
    coin->SetColor(color);
    enteredCollectables.push_back(coin);
}

void PlinkoEndBoxController::LevelEndTrigered() {
    // Later calls stop here, so the drop is started once.
    if (std::exchange(isLevelEndTrigered, true)) return;
    PlinkoController::instance->StartPlinko(enteredCollectables);
}

void PlinkoEndBoxController::StartPlinko2D() {
    for (const Ref<PlinkoCoinController> coin : enteredCollectables) coin->SetCollectable();
    // Holds the coins up until OpenBottomBox hides it again.
    TX_Show(bottomCollider);
    After(SECONDS_BEFORE_OPENING, [this] { OpenBottomBox(); });
}

void PlinkoEndBoxController::OpenBottomBox() {
    Animate(bottomLid).RotateBy(LID_SWING).Over(LID_SECONDS).Eased(Ease::Linear);
    TX_Hide(bottomCollider);
}
