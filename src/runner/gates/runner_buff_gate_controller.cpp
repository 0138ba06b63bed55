/*
 * Runs a gate whose value is a row of stars that shots fill one after another. FillStarsAtStart
 * derives the star index, value and remaining health from the saved amount, and does so again
 * whenever the skill popup closes. TakeDamage then wears down the current star's health, and
 * CompleteStar moves on to the next until isMaxed stops further hits.
 */
#include "runner/gates/runner_buff_gate_controller.h"

#include "core/game_controller.h"
#include "core/lists.h"
#include "core/remote_variables.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/popups/skill_gate_popup.h"

namespace {

// Indexed by gateGunBuff, so the order must match its values.
constexpr const char* LABELS[] = {"Ice Shot", "Piercing Shot", "Grenade Shot", "Spread Shot"};

} // namespace

void RunnerBuffGateController::OnEnable() {
    SkillGatePopup::OnSkillGatePopupClosed.SubscribeWhileEnabled(this,
                                                                 &RunnerBuffGateController::FillStarsAtStart);
}

void RunnerBuffGateController::OnStart() {
    FillStarsAtStart();
    AssignGateSprite();
}

void RunnerBuffGateController::AssignGateSprite() {
    CurrentSprite->sprite = GateSprites[static_cast<int>(gateGunBuff)];
}

void RunnerBuffGateController::AssignGateText() {
    if (GateLabelText) GateLabelText->text = LABELS[static_cast<int>(gateGunBuff)];
    AssignGateModel();
}

float RunnerBuffGateController::StarHealth() const {
    return static_cast<float>(EntryOrLast(RemoteVariables::skill_gate_healths, currentStarIndex));
}

// A saved amount of 1.25 fills the first star and a quarter of the second. The index becomes 1,
// BuffAmount 2, and curHealth (2 - 1.25) = 0.75 of that star's full health.
void RunnerBuffGateController::FillStarsAtStart() {
    if (isDeactivated) return;
    const float stars = Clamp(Record().skillGateStartAmount, 0, STAR_COUNT);
    for (int i = 0; i < STAR_COUNT; ++i) GateStars[i]->fillRate = Clamp(stars - static_cast<float>(i), 0, 1);

    isMaxed = stars == STAR_COUNT;
    // The last star counts only when it is shot full.
    currentStarIndex = std::min(ToInt(stars), STAR_COUNT - 1);
    BuffAmount = static_cast<float>(currentStarIndex + 1);
    // StarHealth looks up the current star, so the index must be set before this.
    curHealth = (BuffAmount - stars) * StarHealth();
}

void RunnerBuffGateController::TakeDamage(float damage) {
    if (isDeactivated || isMaxed) return;
    curHealth -= damage;
    if (curHealth <= 0) {
        CompleteStar();
        return;
    }
    GateStars[currentStarIndex]->fillRate = 1 - curHealth / StarHealth();
    Bounce();
}

// Damage beyond what the star needed is not carried over, since the next one starts at full
// health.
void RunnerBuffGateController::CompleteStar() {
    GateStars[currentStarIndex]->fillRate = 1;
    ConfettiParticle->Play();
    ++BuffAmount;
    // After the last star the index lies past the end of GateStars; isMaxed keeps TakeDamage from
    // using it.
    isMaxed = ++currentStarIndex == STAR_COUNT;
    curHealth = StarHealth();
}
