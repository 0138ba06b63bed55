/*
 * Supplies the terms, the amount text and the reward of one offer, while OfferPopup runs its
 * buttons, payment and counting. Show works the amount out again at each opening. Once the base
 * calls Grant, GetPart reports the success, has the merge panel create the parts and then closes
 * the popup.
 */
#include "ui/popups/additional_gun_parts_popup.h"

#include "core/data/player_data.h"
#include "core/panels/panel_manager.h"
#include "core/remote_variables.h"
#include "engine/widgets/text.h"
#include "services/event_controller.h"
#include "workshop/merge/merge_panel_controller.h"

AdditionalGunPartsPopup::AdditionalGunPartsPopup()
    : OfferPopup({POPUP_TYPE, RewardCategory::Booster, AdController::RewardTypes::AdditionalGunPart1,
                  RemoteVariables::additional_gun_parts_skip_ads_amount,
                  &PlayerData::additionalGunPartsPopupShownCount,
                  &PlayerData::additionalGunPartsPopupShownLevel}) {}

void AdditionalGunPartsPopup::Show() {
    OfferPopup::Show();
    amountText->text =
        "+" + std::to_string(MergePanelController::CalculateAdditionalGunPartAmount()) + " of every part";
}

// Closing is the last step here because the base leaves it to Grant to reach ClosePopup.
void AdditionalGunPartsPopup::GetPart() {
    EventController::SendPopupOfferSuccessfulEvent(POPUP_TYPE);
    PanelManager::GetPanel<MergePanelController>()->CreateNewGunParts();
    ClosePopup();
}
