/*
 * Puts a locked stage in front of the ordinary gate. While currentStepCount is above zero, damage
 * lowers it, the slider fills and nails come out in proportion; at zero isGateUnlocked is set, and
 * hits and taking go to GateController. A released nail flies out, then drops together with what
 * its holder contains, and each of these finally shrinks and is hidden.
 */
#include "runner/gates/layer_gate_controller.h"

#include "core/lists.h"
#include "core/tags.h"
#include "core/tessik_extensions.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/random.h"
#include "engine/tween/tween_animation.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace {

constexpr float SLIDER_SECONDS = 0.25f, HIDE_LAYER_DELAY = 2;
constexpr float NAIL_TRAVEL = 1.5f, NAIL_SECONDS = 0.25f;
constexpr Vec3 NAIL_TURN{0, 0, -360};
constexpr Vec3 CONTENTS_PUSH{0, 200, -200};
constexpr float FALL_SECONDS = 1, VANISH_SECONDS = 0.2f;
constexpr float BALLOON_RISE = 8, BALLOON_SECONDS = 1;

} // namespace

void LayerGateController::OnCreate() {
    // The lock must be set before the base OnCreate, which calls the overridden AssignGateText and
    // so already reads it. A step count of zero or less starts the gate unlocked.
    currentStepCount = std::max(layerStepCount, 0.f);
    isGateUnlocked = currentStepCount == 0;
    if (sliderParent) sliderParent->SetActive(isSliderActive);
    GateController::OnCreate();
}

// The hit that unlocks is not added to the value as well: with 3 left, a hit of 5 brings the count
// to 0 and the other 2 are lost.
void LayerGateController::TakeDamage(float damage) {
    if (isGateUnlocked) {
        BuffGateAmount(damage);
    } else {
        DecreaseLayerStepCount(damage);
    }
}

// A refused call leaves isDeactivated unset, so the gate can still be unlocked and taken later.
void LayerGateController::DeactivateGate(bool shouldShowEffects) {
    if (isGateUnlocked) {
        GateController::DeactivateGate(shouldShowEffects);
    } else {
        TX_Print("gate layer is active so gate could not be collected");
    }
}

void LayerGateController::DecreaseLayerStepCount(float damage) {
    currentStepCount = std::max(currentStepCount - damage, 0.f);
    // The exact comparison works because the line above clamps to exactly zero. LayerMechanic and
    // AssignGateText both depend on this flag, so it is updated first.
    isGateUnlocked = currentStepCount == 0;
    LayerMechanic();
    AssignGateText();
}

float LayerGateController::Progress() const {
    // With 4 of 10 left this gives 0.6. The unlocked case also avoids dividing by a zero step
    // count.
    return isGateUnlocked ? 1 : 1 - currentStepCount / layerStepCount;
}

void LayerGateController::AssignGateText() {
    SetSlider(Progress());
    if (isGateUnlocked) {
        GateController::AssignGateText();
    } else {
        GateValueText->text = "???";
        AssignGateModel();
    }
}

void LayerGateController::AssignGateModel() {
    if (!isGateUnlocked) {
        TX_Show(layerModel);
        Paint(layerLook);
        return;
    }
    // This runs again at each change of value, but the exchange schedules the hiding once. The
    // delay of 2 seconds outlasts a nail released by the last hit, which takes 0.25 + 1 + 0.2.
    if (!std::exchange(isLayerGateDeactivated, true))
        After(HIDE_LAYER_DELAY, [this] { TX_Hide(layerModel); });
    GateController::AssignGateModel();
}

void LayerGateController::SetSlider(float fillAmount) {
    if (!isSliderActive) return;
    AnimateFill(slider, fillAmount).Over(SLIDER_SECONDS).Then([this, fillAmount] {
        // Progress returns exactly 1 when the gate is unlocked, so the comparison is met then.
        if (fillAmount == 1) TX_Hide(sliderParent);
    });
}

void LayerGateController::LayerMechanic() {
    const float damageDealt = layerStepCount - currentStepCount;
    // With 5 nails and 4 of 10 damage dealt, 5 * 4 / 10 = 2 are due. Unlocking makes all of them
    // due, so rounding cannot leave one behind.
    const int due = isGateUnlocked ? CountOf(nails)
                                   : ToInt(static_cast<float>(nails.size()) * damageDealt / layerStepCount);
    while (removedNailCount < std::min(due, CountOf(nails))) ReleaseNail(nails[removedNailCount++]);
}

void LayerGateController::ReleaseNail(Ref<Object> nail) {
    Object::Instantiate(screwParticle, {.position = nail->Position(), .rotation = NO_ROTATION});
    Animate(nail).MoveZ(nail->Position().z - NAIL_TRAVEL).Over(NAIL_SECONDS);
    // The contents wait for the end of the turn, so they come loose only once the nail is out.
    Animate(nail).RotateBy(NAIL_TURN).Over(NAIL_SECONDS).Then([this, nail] {
        LetFall(nail);
        ReleaseContents(nail->Parent()->Child(HOLDER_INDEX));
    });
}

void LayerGateController::ReleaseContents(Object& holder) {
    for (const Ref<Object> thing : holder.Children()) {
        if (thing->tag == Tags::BALLOON) {
            // The animation sits on the holder, not on the balloon, and is removed before the
            // balloon's own rise begins.
            if (const Ref<TweenAnimation> bobbing = holder.Get<TweenAnimation>()) bobbing->Remove();
            LetFloat(thing);
        } else {
            // LetFall comes first because it ends the kinematic state, in which a body does not
            // normally answer to forces.
            LetFall(thing);
            thing->Get<Rigidbody>()->AddForce(CONTENTS_PUSH);
        }
    }
}

void LayerGateController::LetFall(Ref<Object> thing) {
    thing->Get<Rigidbody>()->SetKinematic(false);
    // As a trigger, the falling thing no longer blocks what it meets.
    thing->Get<BoxCollider>()->SetTrigger();
    After(FALL_SECONDS, [this, thing] { Vanish(thing); });
}

void LayerGateController::LetFloat(Ref<Object> balloon) {
    const Vec3 drift{Random::Int(-3, 3), BALLOON_RISE, -Random::Int(1, 3)};
    Animate(balloon)
        .Move(balloon->Position() + drift)
        .Over(BALLOON_SECONDS)
        .Eased(Ease::InQuad)
        .Then([this, balloon] { Vanish(balloon); });
}

// The object is hidden after shrinking, not destroyed here.
void LayerGateController::Vanish(Ref<Object> thing) {
    Animate(thing).Scale(0).Over(VANISH_SECONDS).Then([thing] { TX_Hide(thing); });
}
