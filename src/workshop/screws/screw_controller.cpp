/*
 * Carries a screw from its first strike to its fall. ScrewDriverHit puts on the struck look once,
 * then starts a turn and a lift that grow with the player's power. Each step of the lift checks
 * the height, and past screwDismountPos the screw passes from tweens to physics.
 */
#include "workshop/screws/screw_controller.h"

#include <cmath>

#include "core/game_controller.h"
#include "core/number_text.h"
#include "core/remote_variables.h"
#include "core/tags.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween_animation.h"
#include "engine/widgets/text.h"
#include "runner/gates/gate_controller.h"

namespace {

constexpr float STRIKE_SECONDS = 0.4f;
constexpr float WEAKEST_LIFT = 0.8f, STRONGEST_LIFT = 2.5f, LIFT_SHARE = 0.5f;
constexpr float TURN_PER_POWER = 180, MAX_TURN = 720;
constexpr float GONE_BELOW_Y = -50;

float EffectivePower() {
    const GameController& game = *GameController::instance;
    return game.GetScrewPower() *
           (game.isDoubleHandActivated ? RemoteVariables::double_hand_screw_power_coefficient : 1);
}

} // namespace

void ScrewController::OnStart() {
    if (currentScrewType == ScrewType::OnGate) gateController = GetObject().GetInParents<GateController>();
    if (screwCoefficientText) screwCoefficientText->text = "+" + ShortestText(screwCoefficient);
}

void ScrewController::OnUpdate() {
    // A screw still in place switches its own updates off at the first one, so an untouched bed
    // costs no update per frame. DismountIfHighEnough switches them on again to watch the fall.
    if (!isScrewDismounted) {
        SetUpdating(false);
    } else if (GetObject().Position().y < GONE_BELOW_Y) {
        GetObject().SetActive(false);
    }
}

void ScrewController::OnCollision(Object& other) {
    if (other.tag == Tags::DESTROY_SCREW && currentScrewType == ScrewType::OnGround &&
        !isBottomPartActivated) {
        GetObject().SetActive(false);
    }
}

float ScrewController::ScrewDriverHit(const Template& dustParticle) {
    // Has to come first: Turn uses nailMesh on a gate's screw, and the dismount uses the rigid
    // body and dismountAnimation, which exist only after this.
    if (!isBottomPartActivated) ShowStruckLook();
    Object::Instantiate(dustParticle, {.position = GetObject().Position()});
    const float power = EffectivePower();
    Turn(power);
    Lift(power);
    return currentScrewType == ScrewType::OnGround ? power : screwCoefficient;
}

float ScrewController::EaseOutCirc(float start, float end, float value) {
    return (end - start) * std::sqrt(1 - (value - 1) * (value - 1)) + start;
}

void ScrewController::ShowStruckLook() {
    isBottomPartActivated = true;
    if (meshRenderer) meshRenderer->SetEnabled(false);
    addStruckLook(GetObject());
}

void ScrewController::Turn(float power) {
    const Ref<Object> turned = currentScrewType == ScrewType::OnGround ? GetObject() : *nailMesh;
    // Power 2 turns the screw by 360 degrees, and from power 4 on it stays at 720.
    Animate(turned).RotateBy(UP * -std::min(TURN_PER_POWER * power, MAX_TURN)).Over(STRIKE_SECONDS);
}

void ScrewController::Lift(float power) {
    const float maxPower =
        GameController::instance->GetUpgradeVariable(UpgradeName::ScrewdriverPower)->MaxValue;
    // Power 1 gives strength 0 and so the weakest lift.
    const float strength = Clamp((power - 1) / maxPower * screwCoefficient, 0, 1);
    const float lift = EaseOutCirc(WEAKEST_LIFT, STRONGEST_LIFT, strength);
    Log::Debug("Power: {} ScrewCoefficient: {} Function: {}", power, screwCoefficient, lift);

    const float y = GetObject().Position().y;
    // The lift is cut to the room left below screwMaxYPos, and half of that is travelled. From a
    // height of 1, a lift of 0.8 aims at 1.4, while one of 2.5 is cut to 1.5 and aims at 1.75.
    Animate().MoveY(y + std::min(lift, screwMaxYPos - y) * LIFT_SHARE).Over(STRIKE_SECONDS).EachStep([this] {
        DismountIfHighEnough();
    });
}

void ScrewController::DismountIfHighEnough() {
    Object& screw = GetObject();
    if (isScrewDismounted || screw.Position().y <= screwDismountPos) return;
    isScrewDismounted = true;
    screw.Get<BoxCollider>()->SetEnabled(false);
    screw.Get<Rigidbody>()->SetKinematic(false);
    // Otherwise the lift would go on setting the height of a body that physics now moves.
    KillTweens(screw);
    dismountAnimation->Play();
    SetUpdating(true);
}
