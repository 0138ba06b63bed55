/*
 * Fills the glove offer anew each time it opens: the base popup starts first, then the bonuses are
 * compared, the rows laid out and the shown event raised. The reward goes by way of
 * GameController. Grant only asks it to claim the glove, and the popup closes when OnGloveClaimed
 * comes back.
 */
#include "ui/popups/glove_popup.h"

#include "core/game_controller.h"
#include "core/item_variable_manager.h"
#include "core/lists.h"
#include "core/number_text.h"
#include "core/remote_variables.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/counters/skip_ads_counter_controller.h"

namespace {

constexpr float ROW_X = 75;
// For one, two and three shown rows.
constexpr float ROW_YS[3][3] = {{-80}, {-20, -120}, {20, -65, -150}};

void ShowStat(Text& currentText, Text& increaseText, float worn, float offered) {
    currentText.text = ShortestText(worn) + " -->";
    increaseText.text = ShortestText(offered);
}

} // namespace

GlovePopup::GlovePopup()
    : OfferPopup({POPUP_TYPE, RewardCategory::Cosmetic, AdController::RewardTypes::GloveReward,
                  RemoteVariables::glove_panel_needed_skip_ads_amount, &PlayerData::glovePopupShownCount,
                  &PlayerData::glovePopupShownLevel}) {}

void GlovePopup::Show() {
    OfferPopup::Show();
    CompareGloves();
    ArrangeStatRows();
    OnGlovePopupPanelShown.Raise();
}

void GlovePopup::OnEnable() {
    GameController::OnGloveClaimed.SubscribeWhileEnabled(this, &GlovePopup::ClosePopup);
    skipAdsCounterController->Set();
}

void GlovePopup::Grant() {
    GameController::instance->ClaimGloveOffer();
}

void GlovePopup::CompareGloves() {
    const ItemVariableManager& catalogue = *GameController::instance->itemVariableManager;
    const ItemVariable& worn = catalogue.GetWornGlove();
    // The catalogue can answer null when no glove is left. PopupManager::ShowRewardedGlovePopup
    // tests for that before it opens this popup.
    const ItemVariable& offered = *catalogue.GetNextGloveItemVariable();
    itemImage->sprite = offered.ItemImage;
    ShowStat(*screwPowerCurrentText, *screwPowerIncreaseText, worn.AdditionalScrewPower,
             offered.AdditionalScrewPower);
    ShowStat(*screwRateCurrentText, *screwRateIncreaseText, worn.AdditionalScrewRate,
             offered.AdditionalScrewRate);
    ShowStat(*incomeCurrentText, *incomeIncreaseText, worn.AdditionalIncome, offered.AdditionalIncome);
}

void GlovePopup::ArrangeStatRows() {
    std::vector<Ref<Object>> shown;
    for (size_t i = 0; i < gloveStats.size(); ++i) {
        // The remote flags follow the order of gloveStats: screw power, screw rate, income.
        gloveStats[i]->SetActive(FlagAt(RemoteVariables::glove_popup_shown_stats, i));
        if (gloveStats[i]->IsActive()) shown.push_back(gloveStats[i]);
    }
    // The number of visible rows picks the line of ROW_YS. If only the first and third are on,
    // they take -20 and -120, with no gap for the hidden one. If none is on, the loop body never
    // runs and the index size() - 1 is not formed.
    for (size_t i = 0; i < shown.size(); ++i)
        shown[i]->SetLocalPosition({ROW_X, ROW_YS[shown.size() - 1][i], 0});
}
