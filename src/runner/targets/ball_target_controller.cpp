/*
 * Turns damage into falling balls. TakeDamage lowers the health, works out how many balls should
 * be gone by now and drops the difference from the front of the list. A dropped ball leaves the
 * list and its parent at once, but jumps only after a delay, when the bounce that runs along the
 * rigs has reached it; the health text and the steps follow at that same moment. After the jump
 * the game controller collects the ball. Once the player has touched the target, damage is
 * ignored.
 */
#include "runner/targets/ball_target_controller.h"

#include <cmath>

#include "core/game_controller.h"
#include "core/lists.h"
#include "core/tessik_extensions.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/log.h"
#include "engine/scene/random.h"
#include "engine/widgets/text.h"
#include "services/audio_manager.h"
#include "services/tessik.h"

namespace {

constexpr float BOUNCE_SIZE = 0.3f, BOUNCE_SECONDS = 0.1f, SETTLE_SECONDS = 0.1f;
constexpr float SECONDS_BETWEEN_RIGS = 0.025f;
// The hand-over comes 0.2 seconds after the jump should have ended, so the ball has normally
// landed by then.
constexpr float JUMP_POWER = 4, JUMP_SECONDS = 0.8f, HAND_OVER_SECONDS = 1;
constexpr float COLLAPSE_SECONDS = 0.2f;

// On the side of the target that the ball sits on.
Vec3 ChooseLanding(const Object& ball) {
    constexpr float NEAREST = 0.5f, FARTHEST = 2, HEIGHT = 0.6f;
    const float aside =
        ball.LocalPosition().x > 0 ? Random::Float(NEAREST, FARTHEST) : Random::Float(-FARTHEST, -NEAREST);
    const auto along = static_cast<float>(Random::Int(-2, 2));
    return {ball.Position().x + aside, HEIGHT, ball.Position().z + along};
}

void JumpOff(Ref<Object> ball, Vec3 landing) {
    GameController& game = *GameController::instance;
    ball->Get<Rigidbody>()->SetKinematic(false);
    const Tween jump = game.Animate(ball).Jump(landing, JUMP_POWER).Over(JUMP_SECONDS).Eased(Ease::Linear);
    game.After(HAND_OVER_SECONDS, [&game, ball, jump] {
        // A pause holds the jump but not this call, and what is left of it would pull the ball off the band.
        jump.Kill();
        game.MiniBallCollected(ball);
    });
}

} // namespace

void BallTargetController::OnStart() {
    totalBallCount = CountOf(miniBalls);
    remainingHealth = static_cast<float>(totalBallCount);
    CheckChilds();
}

void BallTargetController::TakeDamage(float damage) {
    if (isCollideWithPlayer) return;
    TessikSDK::Tessik::VibrateSoft();
    CornBlendShape();
    StartRoutine(CornMovement());
    if (damage <= 0) return;

    remainingHealth = std::max(0.f, remainingHealth - damage);
    // Counted from the total, not from this hit, so that fractions add up: two hits of 0.5 drop
    // one ball between them. As the health stops at 0, the count can't pass the total, and the
    // loop below never takes the front of an empty list.
    const int dueCount = ToInt(static_cast<float>(totalBallCount) - remainingHealth);
    // Until the bounce has run along to the balls.
    const float delay = SECONDS_BETWEEN_RIGS * static_cast<float>(currentIndex) + BOUNCE_SECONDS / 2;
    while (droppedCount < dueCount) DropBalls(miniBalls.front(), delay);
}

Routine BallTargetController::CornMovement() {
    for (const Ref<Object> rig : rigs) {
        // Waves of quick hits overlap. Each rig drops the older wave's tween and returns to scale
        // 1 first, so that punches don't build on one another.
        KillTweens(rig);
        Animate(rig).Scale(1).Over(SETTLE_SECONDS).Eased(Ease::Linear).Then([this, rig] { Bounce(rig); });
        co_await Seconds{SECONDS_BETWEEN_RIGS};
    }
}

void BallTargetController::Bounce(Ref<Object> rig) {
    Animate(rig)
        .PunchScale(Vec3{BOUNCE_SIZE}, 1, 1)
        .Over(BOUNCE_SECONDS)
        .Eased(Ease::OutBack)
        .Then([this, rig] { Animate(rig).Scale(1).Over(SETTLE_SECONDS).Eased(Ease::Linear); });
}

void BallTargetController::DropBalls(Ref<Object> ball, float delay) {
    // `ball` is a copy of the reference, so it outlives the list entry erased here.
    std::erase(miniBalls, ball);
    ++droppedCount;
    ShowDrop(*ball);

    // Chosen before the ball loses its parent, because the side is read from its position within
    // the target.
    const Vec3 landing = ChooseLanding(*ball);
    ball->SetParent(nullptr);
    ball->SetLocalScale(1);
    AudioManager::instance->Play("BallDropSound");
    // The game controller owns the ball's way from here: the target, or the whole level, may go first.
    GameController::instance->After(delay, [ball, landing] { JumpOff(ball, landing); });
    After(delay, [this] { CheckChilds(); });
}

void BallTargetController::CheckChilds() {
    Log::Debug("Remaining Health: {}", remainingHealth);
    // Rounded up, so 61.5 shows as 62, and 0 appears only when no health is left.
    healthText->text = std::to_string(ToInt(std::ceil(remainingHealth)));
    if (isCollideWithPlayer) return;
    currentIndex = StepsDropped();
    ShowSteps();
}

void BallTargetController::CollideWithPlayer() {
    // Only the first touch counts.
    if (std::exchange(isCollideWithPlayer, true)) return;
    GetObject().Get<Collider>()->SetEnabled(false);
    TX_ScaleToZero(GetObject(), COLLAPSE_SECONDS, true, true);
}
