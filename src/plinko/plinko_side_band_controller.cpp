/*
 * Takes balls to the end box in two moves. MiniBallCollected makes a ball jump onto the belt; when
 * the jump ends, RideAlongBand carries it along z and passes it to JumpToEndBox.
 */
#include "plinko/plinko_side_band_controller.h"

#include "core/game_controller.h"
#include "engine/physics/rigidbody.h"
#include "plinko/plinko_end_box_controller.h"
#include "runner/track/band_scroll.h"

namespace {

constexpr float BAND_X = -6.6f, RIDE_HEIGHT = 0.6f;
constexpr float JUMP_AHEAD = 5, JUMP_POWER = 2, JUMP_SECONDS = 0.2f;
constexpr float BAND_END_Z = 420, TUTORIAL_BAND_END_Z = 300, RIDE_SPEED = 40;

} // namespace

void PlinkoSideBandController::OnStart() {
    for (const Ref<MeshRenderer> belt : belts) ScrollBand(*this, belt, -1, bandSpeed);
}

void PlinkoSideBandController::MiniBallCollected(Ref<Object> ball) {
    // Kinematic, so that physics does not pull against the animations below.
    ball->Get<Rigidbody>()->SetKinematic(true);
    Animate(ball).Rotate({}).Over(JUMP_SECONDS);
    Animate(ball).Scale(1).Over(JUMP_SECONDS);
    // The landing lies 5 ahead in z: a ball at z 100 comes down at 105.
    const Vec3 landing{BAND_X, RIDE_HEIGHT, ball->Position().z + JUMP_AHEAD};
    Animate(ball).Jump(landing, JUMP_POWER).Over(JUMP_SECONDS).Then([this, ball] { RideAlongBand(ball); });
}

void PlinkoSideBandController::RideAlongBand(Ref<Object> ball) {
    // The speed is fixed, so the distance sets the time: from z 100 to 300 at 40 a second takes 5
    // seconds.
    const float endZ = Record().tutorialPlayed ? BAND_END_Z : TUTORIAL_BAND_END_Z;
    Animate(ball).MoveZ(endZ).AtSpeed(RIDE_SPEED).Eased(Ease::Linear).Then([ball] {
        GameController::instance->plinkoEndBoxController->JumpToEndBox(ball);
    });
}
