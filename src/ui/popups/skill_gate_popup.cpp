/*
 * Shows the starting stars as they are and as they would be after the offer, and passes the reward
 * on to GameController. Grant does not close the popup itself: that happens when
 * OnSkillGateRewardedWatched arrives and RewardedWatched calls ClosePopup.
 */
#include "ui/popups/skill_gate_popup.h"

#include "core/game_controller.h"
#include "core/remote_variables.h"
#include "engine/widgets/image.h"

namespace {

// Each image takes its share of the amount: 2.5 fills the five with 1, 1, 0.5, 0 and 0. Above 5
// all are full and the rest is not shown.
void FillStars(const SkillGatePopup::StarRow& stars, float amount) {
    for (size_t i = 0; i < stars.size(); ++i)
        stars[i]->fillAmount = Clamp(amount - static_cast<float>(i), 0, 1);
}

} // namespace

SkillGatePopup::SkillGatePopup()
    : OfferPopup({POPUP_TYPE, RewardCategory::Upgrade, AdController::RewardTypes::SkillGateStartLevel,
                  RemoteVariables::skill_gate_panel_needed_skip_ads_amount,
                  &PlayerData::skillGatePopupShownCount, &PlayerData::skillGatePopupShownLevel}) {}

void SkillGatePopup::Initialize() {
    OfferPopup::Initialize();
    GameController::OnSkillGateRewardedWatched.Subscribe(this, &SkillGatePopup::RewardedWatched);
}

void SkillGatePopup::Show() {
    OfferPopup::Show();
    const float stars = Record().skillGateStartAmount;
    FillStars(oldGateStars, stars);
    FillStars(newGateStars, stars + RemoteVariables::skill_gate_popup_increase_amount);
    OnSkillGatePopupPanelShown.Raise();
}

void SkillGatePopup::Grant() {
    GameController::instance->SkillGatePopupRewardedWatched();
}

void SkillGatePopup::ClosePopup() {
    OnSkillGatePopupClosed.Raise();
    OfferPopup::ClosePopup();
}
