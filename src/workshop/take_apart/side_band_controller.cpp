/*
 * Moves a part from its gate to the gun box as a chain of tweens, each of which starts the next
 * when it ends. Every part carries its own chain, so several can be under way at once; only the
 * lid is shared. The box event is raised when the part has landed, after the lid has begun to
 * flap.
 */
#include "workshop/take_apart/side_band_controller.h"

#include "runner/track/band_scroll.h"

namespace {

constexpr Vec3 USUAL_HOP{0, 2, 2};
constexpr float HOP_POWER = 1, HOP_SECONDS = 0.5f;

constexpr float RIDE_Y = 1, LANDING_AHEAD = 5;
constexpr Vec3 RIDE_ANGLES{0, 90, 90};
constexpr float RIDE_SCALE = 2, JUMP_POWER = 2, JUMP_SECONDS = 0.8f;

constexpr float BOX_FLOOR_Y = -0.5f, DROP_POWER = 3, DROP_SECONDS = 0.7f;

constexpr Vec3 LID_OPEN_ANGLES{-20, 0, 0};
constexpr float LID_SLIDE_SECONDS = 0.3f, LID_SWING_SECONDS = 0.5f;

} // namespace

void SideBandController::OnStart() {
    ScrollBand(*this, GetObject().Get<MeshRenderer>(), -1, bandSpeed);
}

void SideBandController::GunPartCollected(Ref<Object> collectedPart, std::optional<Vec3> position) {
    const Vec3 start = collectedPart->Position();
    // Fixed before the hop, from where the part starts: a part at z 100 lands at 105 however it
    // hops.
    const Vec3 landing{BAND_X, RIDE_Y, start.z + LANDING_AHEAD};
    Animate(collectedPart)
        .Jump(start + position.value_or(USUAL_HOP), HOP_POWER)
        .Over(HOP_SECONDS)
        .Then([this, collectedPart, landing] { JumpOntoBand(collectedPart, landing); });
}

void SideBandController::JumpOntoBand(Ref<Object> part, Vec3 landing) {
    Animate(part).RotateLocal(RIDE_ANGLES).Over(JUMP_SECONDS);
    Animate(part).Scale(RIDE_SCALE).Over(JUMP_SECONDS);
    Animate(part).Jump(landing, JUMP_POWER).Over(JUMP_SECONDS).Then([this, part] { RideAlongBand(part); });
}

void SideBandController::RideAlongBand(Ref<Object> part) {
    Animate(part).MoveZ(BAND_END_Z).AtSpeed(RIDE_SPEED).Eased(Ease::Linear).Then([this, part] {
        FlapLid();
        DropIntoBox(part);
    });
}

void SideBandController::DropIntoBox(Ref<Object> part) {
    const Vec3 inside{part->Position().x, BOX_FLOOR_Y, BOX_Z};
    Animate(part).Jump(inside, DROP_POWER).Over(DROP_SECONDS).Eased(Ease::Linear).Then([] {
        OnPartBoxed.Raise();
    });
}

void SideBandController::FlapLid() {
    // A part may arrive while the lid still moves for the last one, so the flap restarts from rest
    // instead of from halfway.
    KillTweens(gunBoxCover);
    gunBoxCover->SetLocalRotation(NO_ROTATION).SetLocalScale(LID_REST_SCALE);
    Animate(gunBoxCover).ScaleZ(1).Over(LID_SLIDE_SECONDS).Eased(Ease::OutBack).Then([this] { SwingLid(); });
}

void SideBandController::SwingLid() {
    const ObjectTweens lid = Animate(gunBoxCover);
    // The two loops are one swing open and one back, so the lid is shut again before it stretches
    // to its rest length.
    lid.RotateLocal(LID_OPEN_ANGLES)
        .Over(LID_SWING_SECONDS)
        .Eased(Ease::OutBack)
        .Looped(2, Loop::Yoyo)
        .Then([lid] { lid.ScaleZ(LID_REST_SCALE.z).Over(LID_SLIDE_SECONDS).Eased(Ease::OutBack); });
}
