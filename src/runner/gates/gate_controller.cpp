/*
 * Runs a gate from its creation until it is taken. OnCreate settles the value, text, movement and
 * stickman; after that, hits change BuffAmount through BuffGateAmount, and each change refreshes
 * the text and colours. DeactivateGate ends it once and for all, and isDeactivated then turns away
 * further hits and freezing. Subclasses override the text, colour and taking steps, which the code
 * here calls virtually, even from OnCreate.
 */
#include "runner/gates/gate_controller.h"

#include <cctype>

#include "core/game_controller.h"
#include "core/remote_variables.h"
#include "core/tags.h"
#include "core/tessik_extensions.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/widgets/text.h"
#include "runner/gates/double_gate_manager.h"
#include "runner/movement.h"
#include "runner/obstacles/obstacle_controller.h"
#include "runner/stickmen/hitter_stickman_controller.h"
#include "runner/stickmen/pusher_stickman_controller.h"
#include "runner/timer.h"
#include "services/audio_manager.h"
#include "services/tessik.h"

namespace {

// Indexed by GateBuffType, so the order must match that enum.
constexpr const char* BUFF_NAMES[] = {"ScrewPower", "Range",     "ScrewRate", "BodyPart",
                                      "FireRate",   "FirePower", "GunBuff"};

constexpr float SHOOTING_HALF_Z = 160;
constexpr float BOUNCE_SECONDS = 0.2f, BOUNCE_FACTOR = 1.1f;
constexpr float COLLAPSE_SECONDS = 0.4f;

constexpr Color ICE = Color::Hex(0xCBF1FF, 180 / 255.f);
constexpr float ICE_SECONDS = 0.4f;

} // namespace

void GateController::OnCreate() {
    if (const Ref<Object> parent = GetObject().Parent()) doubleGateManager = parent->Get<DoubleGateManager>();
    // Bounce and Collapse both return to this scale, so it is read before any hit can animate the
    // model.
    startScale = GateModel->LocalScale();
    // Comes before the text is assigned, so that the first number shown is already the raised one.
    IncreaseGateAmountPerLevel(numOfIncreasePerLevel, increasePerLevelMultiplier);
    AssignGateText();
    Movement::Start(*this, gateMovement);
    if (GetObject().Position().z >= SHOOTING_HALF_Z) HideScrewPlate();
    if (GateIceModel) TX_Hide(GateIceModel->GetObject());
    PlaceStickman();
}

// The growth is linear, not compound. At level 9 with a divisor of 4 there are 2 steps, so 10 with
// a multiplier of 0.5 becomes 10 + 10 * 2 * 0.5 = 20. A negative value grows more negative. A zero
// divisor leaves the value as it is.
void GateController::IncreaseGateAmountPerLevel(int divisor, float multiplier) {
    if (!shouldIncreaseAmountPerLevel || divisor == 0) return;
    const int steps = Record().level / divisor;
    BuffAmount += BuffAmount * static_cast<float>(steps) * multiplier;
}

void GateController::HideScrewPlate() {
    for (const Ref<Object> child : GetObject().Children()) {
        for (const char* tag : {Tags::GATE_PLANE, Tags::GATE_SCREWS, Tags::DESTROY_SCREW, Tags::GATE_SIDE}) {
            if (child->tag == tag) TX_Hide(child);
        }
    }
}

void GateController::PlaceStickman() {
    // Both templates must be set for either stickman to appear.
    if (!HittingStickman || !PushingStickman) return;
    if (gateStickman == GateStickman::HittingStickman) {
        Object::Instantiate(HittingStickman, {.position = HittingStickmanSpawnPoint->Position()});
    } else if (gateStickman == GateStickman::PushingStickman) {
        Object::Instantiate(PushingStickman, {.position = PushingStickmanSpawnPoint->Position()});
    }
}

void GateController::OnTriggerEnter(Object& other) {
    if (other.Get<ObstacleController>()) StopMovement();
}

void GateController::StopMovement() {
    // This names the gate's own object, whereas Bounce animates GateModel.
    KillTweens(GetObject());
}

void GateController::BuffGateAmount(float amount) {
    if (isDeactivated) return;
    Bounce();
    BuffAmount += amount;
    AssignGateText();
}

// Unlike the other overload, this one does not bounce. A taken gate returns before the timer is
// consulted.
void GateController::BuffGateAmount(float cooldown, float amount) {
    if (isDeactivated || !IsDue(gateAmountTimer, cooldown)) return;
    BuffAmount += amount;
    AssignGateText();
}

void GateController::Bounce() {
    TX_Bounce(GateModel, startScale, BOUNCE_SECONDS, BOUNCE_FACTOR);
}

std::string GateController::ParseGateBuffName(const std::string& curGateName) {
    std::string label;
    for (const char letter : curGateName) {
        // The first letter gets no space. The cast is needed because isupper is undefined for
        // negative char values.
        if (!label.empty() && std::isupper(static_cast<unsigned char>(letter))) label += ' ';
        label += letter;
    }
    return label;
}

void GateController::AssignGateText() {
    // Zero gets no plus sign, although AssignGateModel gives it the positive look.
    if (GateValueText)
        GateValueText->text = (BuffAmount > 0 ? "+" : "") + TX_ConvertNumberToString(BuffAmount);
    if (GateLabelText)
        GateLabelText->text = ParseGateBuffName(BUFF_NAMES[static_cast<int>(currentGateBuffType)]);
    AssignGateModel();
}

void GateController::AssignGateModel() {
    Paint(BuffAmount >= 0 ? positiveLook : negativeLook);
}

void GateController::Paint(GateLook look) {
    if (!GateModel) return;
    if (const Ref<MeshRenderer> frame = GateModel->Get<MeshRenderer>()) frame->color = look.frame;
    if (GateSidesModel) GateSidesModel->color = look.frame;
    if (GradientMeshRenderer) GradientMeshRenderer->color = look.gradient;
}

void GateController::DeactivateGate(bool shouldShowEffects) {
    // The flag is set before anything else because the manager calls back: closing a sibling makes
    // that sibling call the manager, which reaches this gate again and must find it already done.
    if (std::exchange(isDeactivated, true)) return;
    if (AssignedStickman) DismissStickman();
    Collapse();
    if (shouldShowEffects) ShowTakenEffects(BuffAmount >= 0);
    // Siblings are closed with false, so only the chosen gate can show effects.
    if (doubleGateManager) doubleGateManager->DeactivateGates(GetObject());
}

void GateController::DismissStickman() {
    if (const auto hitter = AssignedStickman->Get<HitterStickmanController>()) hitter->DisableStickman();
    if (const auto pusher = AssignedStickman->Get<PusherStickmanController>()) pusher->StopStickman();
}

void GateController::Collapse() {
    GetObject().Get<Collider>()->SetEnabled(false);
    // A bounce still in progress would go on changing the scale, so it is stopped before the scale
    // is restored and the collapse begins.
    KillTweens(GateModel);
    GateModel->SetLocalScale(startScale);
    TX_ScaleToZeroY(GateModel, COLLAPSE_SECONDS, true, false);
}

void GateController::ShowTakenEffects(bool isGain) {
    Object::Instantiate(GateParticle, {.position = GetObject().Position() + UP});
    TessikSDK::Tessik::VibrateSoft();
    if (isGain) {
        PlayPositiveSound();
    } else {
        PlayNegativeSound();
    }
}

void GateController::PlayPositiveSound() {
    AudioManager::instance->Play("PositiveGate");
}

void GateController::PlayNegativeSound() {
    AudioManager::instance->Play("NegativeGate");
}

void GateController::FreezeGate() {
    // The exchange stands last, so the gate is marked as frozen only when the freeze really goes
    // ahead. A second freeze during the first is ignored and does not prolong it.
    if (isDeactivated || !GateIceModel || std::exchange(isFrozen, true)) return;
    AudioManager::instance->Play("IceSound");

    Object& ice = GateIceModel->GetObject();
    // The ice starts flat and transparent, then thickens along z while it fades in.
    ice.SetLocalScale({1, 1, 0}).SetActive(true);
    GateIceModel->color = ICE.WithAlpha(0);
    AnimateColor(GateIceModel, ICE).Over(ICE_SECONDS);
    Animate(ice).ScaleZ(1).Over(ICE_SECONDS);

    if (gateStickman == GateStickman::PushingStickman && AssignedStickman) {
        if (const auto pusher = AssignedStickman->Get<PusherStickmanController>()) pusher->FreezeStickman();
    }
    // The delay runs from the start of the freeze, so it includes the time in which the ice grows.
    After(RemoteVariables::gun_ice_freeze_time, [this] { DefrostGate(); });
}

void GateController::DefrostGate() {
    // The ice goes with the frame when the gate is taken.
    if (!GateIceModel) return;
    Animate(GateIceModel->GetObject()).ScaleZ(0).Over(ICE_SECONDS);
    AnimateAlpha(GateIceModel, 0).Over(ICE_SECONDS).Then([this] {
        TX_Hide(GateIceModel->GetObject());
        // Cleared only after the thaw animation, so the gate counts as frozen for ICE_SECONDS
        // beyond the configured time.
        isFrozen = false;
    });
}
