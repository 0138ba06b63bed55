/*
 * Writes the token amount whenever the counter is enabled or the amount changes, until Set puts
 * the infinity symbol in its place.
 */
#include "ui/counters/skip_ads_counter_controller.h"

#include "core/game_controller.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

void SkipAdsCounterController::OnEnable() {
    GameController::OnSkipAdsAmountChanged.SubscribeWhileEnabled(this,
                                                                 &SkipAdsCounterController::SetSkipAdsText);
    SetSkipAdsText();
}

void SkipAdsCounterController::Set() {
    GetObject().SetActive(true);
    amountText->GetObject().SetActive(false);
    infiniteSymbol->SetActive(true);
    GetObject().Get<Button>()->onClick.Clear();
}

// Still runs after Set, but then only updates a hidden figure.
void SkipAdsCounterController::SetSkipAdsText() {
    GetObject().SetActive(true);
    amountText->text = std::to_string(Record().skipAdAmount);
}
