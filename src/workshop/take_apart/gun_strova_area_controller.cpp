/*
 * Turns the levels of the inherited meter into gun parts that come off one after another. A hit
 * goes to Fill, each segment that starts backs the current screw out, and each filled level frees
 * the screw, lays the part in the case and picks the next one. The place within the gun is the
 * level's remainder by PART_COUNT; the same place picks the label, the path and the hand-over
 * delay, so these must keep one order. When the gate is passed, the parts leave the case before it
 * sinks and go to the game controller.
 */
#include "workshop/take_apart/gun_strova_area_controller.h"

#include "core/game_controller.h"
#include "core/lists.h"
#include "core/remote_variables.h"
#include "core/tessik_extensions.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/log.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "workshop/take_apart/gun_body_controller.h"
#include "workshop/take_apart/gun_case_controller.h"

namespace {

constexpr int PART_COUNT = GunBodyController::PART_COUNT;

// Where a part comes to lie in the case, and its first hop from there towards the band.
struct PartPath {
    Vec3 restPosition, restAngles, hop;
};

// In the order in which the parts come off.
constexpr PartPath PATHS[PART_COUNT] = {
    {{-0.3f, -0.6f, 0.7f}, {0, 0, -90}, {-6.6f, 0.7f, 0}},
    {{-0.5f, -0.7f, 1.8f}, {11, 0, 25}, {-5.5f, 0.6f, 0}},
    {{-0.6f, -0.6f, -0.15f}, {0, 0, 90}, {-7.1f, 0.7f, 0}},
    {{-0.5f, -0.4f, -0.1f}, {-8, 0, -80}, {-7.1f, 0.7f, 0}},
};

constexpr float SCREW_TRAVEL = 0.4f;
constexpr float NEW_GUN_SECONDS = 0.2f;
constexpr float TAKE_OFF_SECONDS = 0.6f, TAKE_OFF_JUMP = 0.5f;
constexpr float HAND_OVER_INTERVAL = 0.2f;
constexpr float SUNKEN_Y = -2, SINK_SECONDS = 0.5f;

} // namespace

// The area neither moves nor bounces nor brings a stickman, so it needs nothing of a gate's set-up.
void GunStrovaAreaController::OnCreate() {
    GateModel = gunCase->GetObject();
    GateLabelText = gunCase->labelText;
    fillArea = gunCase->fillArea;
}

void GunStrovaAreaController::OnStart() {
    maxLevel = RemoteVariables::gun_strova_area_max_amount;
    sliderLevelMax = IsMeterLimit(0);
    SelectNextPart();
}

float GunStrovaAreaController::NeededDamage(int level) const {
    if (level < CountOf(neededAmounts)) return neededAmounts[level];
    return NeedBeyondList(RemoteVariables::gun_strova_area_needed_count, level,
                          "gun_strova_area_needed_count");
}

bool GunStrovaAreaController::IsMeterLimit(int levels) const {
    // The limit counts whole guns: at a limit of 2 with four parts each, 7 / 4 is 1 and the meter
    // goes on, 8 / 4 is 2 and it stops.
    return maxLevel != NO_LIMIT && levels / PART_COUNT >= maxLevel;
}

void GunStrovaAreaController::TakeDamage(float damage) {
    if (!isDeactivated && !sliderLevelMax) Fill(damage, HIT_SECONDS);
}

void GunStrovaAreaController::OnSegmentStarted(float endFill, float seconds) {
    const Ref<Object> screw = currentSelectedScrew;
    if (!screw) return;
    Object::Instantiate(screwParticle, {.position = screw->Position(), .rotation = NO_ROTATION});
    KillTweens(screw);
    // The target is absolute, so hits add up without drift: a fill of 0.5 ends 0.2 out from tight,
    // a full level 0.4.
    const float endX = GunBodyController::TIGHT_SCREW_X - endFill * SCREW_TRAVEL;
    Animate(screw).MoveLocalX(endX).Over(seconds).Eased(Ease::Linear);
    Animate(screw).RotateBy({endFill * 360, 0, 0}).Over(seconds).Eased(Ease::Linear);
}

void GunStrovaAreaController::OnLevelFilled() {
    // Filled after the pass: the case has sunk, and took the gun with it.
    if (!GateModel) return;
    TakePartOff();
    SelectNextPart();
}

void GunStrovaAreaController::SelectNextPart() {
    if (sliderLevelMax) {
        GateLabelText->text = "MAX";
        SetMeterFill(0);
        TX_Hide(fillArea->GetObject().Parent());
        return;
    }
    const int place = sliderLevel % PART_COUNT;
    // Level 4 gives place 0 again, and the fresh gun must exist before its parts are read below.
    if (place == 0) CreateGunBody();
    GateLabelText->text = PartLabel(GunBodyController::ORDER[place]);
    currentSelectedPart = gun->gunParts[place];
    currentSelectedScrew = gun->gunScrews[place];
}

void GunStrovaAreaController::CreateGunBody() {
    Log::Debug("New Gun Instantitated");
    const Ref<Object> body = Object::Instantiate(gunCase->gunBody, {.parent = GateModel});
    body->SetLocalScale(0);
    Animate(body).Scale(1).Over(NEW_GUN_SECONDS).Eased(Ease::OutBack);
    gun = body->Get<GunBodyController>();
}

void GunStrovaAreaController::TakePartOff() {
    // The next segment may have started already and set this same screw turning; those tweens must
    // end before physics takes the screw over.
    KillTweens(currentSelectedScrew);
    currentSelectedScrew->Get<Rigidbody>()->SetKinematic(false);

    const Ref<Object> part = currentSelectedPart;
    // Read before the push, so the size is the number of parts already off: with 5 off, the sixth
    // takes path 1.
    const PartPath& path = PATHS[dismountedGunParts.size() % PART_COUNT];
    dismountedGunParts.push_back(part);
    Animate(part).RotateLocal(path.restAngles).Over(TAKE_OFF_SECONDS).Eased(Ease::Linear);
    Animate(part).JumpLocal(path.restPosition, TAKE_OFF_JUMP).Over(TAKE_OFF_SECONDS).Eased(Ease::Linear);
    part->Get<Rigidbody>()->SetKinematic(false);
}

void GunStrovaAreaController::DeactivateGate(bool shouldShowEffects) {
    if (std::exchange(isDeactivated, true)) return;
    // Parts leave their parent here, ahead of the sinking: the fourth waits 0.6 seconds, and by
    // then the case, gone after 0.5, would have taken it along.
    for (int i = 0; i < CountOf(dismountedGunParts); ++i) HandOver(dismountedGunParts[i], i % PART_COUNT);

    GetObject().Get<Collider>()->SetEnabled(false);
    Animate(GateModel).MoveLocalY(SUNKEN_Y).Over(SINK_SECONDS).Eased(Ease::InBack).Then([this] {
        GateModel->Destroy();
    });
    if (shouldShowEffects) ShowTakenEffects(!dismountedGunParts.empty());
}

void GunStrovaAreaController::HandOver(Ref<Object> part, int place) {
    // A jump within the case that ran on without its parent would carry the part to the start of the track.
    KillTweens(part);
    part->SetParent(nullptr);
    part->Get<Collider>()->SetEnabled(false);
    part->Get<Rigidbody>()->SetKinematic(true);
    // The place sets the delay, not the index in the list, so parts 0 and 4, from two guns, leave
    // together.
    After(HAND_OVER_INTERVAL * static_cast<float>(place), [part, place] {
        GameController::instance->GunPartCollected(GunBodyController::ORDER[place], 1, part,
                                                   PATHS[place].hop);
    });
}
