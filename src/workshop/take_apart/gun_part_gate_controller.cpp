/*
 * Turns damage to a gate into gun parts. TakeDamage feeds the meter, OnLevelFilled sends off a
 * copy of the shown part and grows it anew, and DeactivateGate gives away the shown part itself.
 * Once sliderLevelMax is set the shown part is hidden and is no longer given.
 */
#include "workshop/take_apart/gun_part_gate_controller.h"

#include "core/game_controller.h"
#include "core/lists.h"
#include "core/remote_variables.h"
#include "engine/widgets/text.h"

namespace {

constexpr Vec3 COPY_HOP{0, 2, -2};
constexpr float GROW_SECONDS = 1;

} // namespace

void GunPartGateController::OnStart() {
    maxLevel = RemoteVariables::gun_part_gate_controller_max_amount;
    sliderLevelMax = IsMeterLimit(0);
    // Read before any growth changes it, as this is the size that growing returns to.
    partScale = currentSelectedPart->LocalScale();
    currentSelectedPart->SetActive(!sliderLevelMax);
    RefreshTexts();
}

void GunPartGateController::AssignGateText() {
    GateLabelText->text = PartLabel(currentGateGunPartType);
    AssignGateModel();
}

float GunPartGateController::NeededDamage(int level) const {
    const std::vector<int>& needs = RemoteVariables::gun_part_gate_controller_new_needed_count_amounts;
    // Levels count from 0: a list of five covers 0 to 4, and level 5 goes to NeedBeyondList.
    if (level < CountOf(needs)) return static_cast<float>(needs[level]);
    return NeedBeyondList(needs, level, "gun_part_gate_controller_new_needed_count_amounts");
}

// With a maxLevel of 3, two filled levels already reach this limit, while the meter's own is
// reached at three.
bool GunPartGateController::IsDamageLimit(int levels) const {
    // The shown part makes one more.
    return IsMeterLimit(levels + 1);
}

bool GunPartGateController::IsMeterLimit(int levels) const {
    return maxLevel != NO_LIMIT && levels >= maxLevel;
}

void GunPartGateController::TakeDamage(float damage) {
    if (isDeactivated) return;
    Bounce();
    Fill(damage, HIT_SECONDS);
}

void GunPartGateController::OnLevelFilled() {
    // The copy is taken before ShowPartAnew shrinks the part to 0. After deactivation the part is
    // no longer the gate's to show, hence the check below.
    SendCopy();
    RefreshTexts();
    if (!isDeactivated) ShowPartAnew();
}

void GunPartGateController::RefreshTexts() {
    // At sliderLevel 0 the texts read 1 and 2.
    if (currentLevelText) currentLevelText->text = std::to_string(sliderLevel + 1);
    if (nextLevelText) nextLevelText->text = std::to_string(sliderLevel + 2);
    if (maximumText) maximumText->GetObject().SetActive(sliderLevelMax);
}

void GunPartGateController::SendCopy() {
    // A part that is still growing would otherwise be copied at a partial size.
    FinishGrowing();
    const Object& shown = *currentSelectedPart;
    const Ref<Object> copy = shown.Copy({.position = shown.Position(), .rotation = shown.Rotation()});
    copy->SetLocalScale(shown.WorldScale());
    GameController::instance->GunPartCollected(currentGateGunPartType, 1, copy, COPY_HOP);
}

void GunPartGateController::ShowPartAnew() {
    currentSelectedPart->SetLocalScale(0).SetActive(!sliderLevelMax);
    growth = Animate(currentSelectedPart).Scale(partScale).Over(GROW_SECONDS).Eased(Ease::OutBounce);
}

void GunPartGateController::FinishGrowing() {
    if (!growth.IsRunning()) return;
    // Killing the tween leaves the scale where it was, so the full size is set by hand.
    growth.Kill();
    currentSelectedPart->SetLocalScale(partScale);
}

void GunPartGateController::DeactivateGate(bool shouldShowEffects) {
    // Lets only the first call through, so the shown part is handed over no more than once.
    if (std::exchange(isDeactivated, true)) return;
    Collapse();
    if (!sliderLevelMax) {
        FinishGrowing();
        // Detached from the gate before the handover, so that it no longer follows the gate's
        // transform.
        currentSelectedPart->SetParent(nullptr);
        GameController::instance->GunPartCollected(currentGateGunPartType, 1, currentSelectedPart);
    }
    if (shouldShowEffects) ShowTakenEffects(BuffAmount >= 0);
}
