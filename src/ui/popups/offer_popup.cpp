/*
 * Runs an offer from opening to closing on the terms that a derived popup hands over. The video
 * and the tokens both end in GrantOnce, which lets the derived Grant run at most once per showing.
 * Grant then has to bring about ClosePopup, whereas declining goes there directly.
 */
#include "ui/popups/offer_popup.h"

#include "core/game_controller.h"
#include "core/panels/panel_manager.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "services/event_controller.h"
#include "ui/popups/no_thanks_delay.h"

void OfferPopup::Initialize() {
    WatchRewardedButton->onClick.Subscribe(this, &OfferPopup::WatchRewardedButtonClicked);
    NoThanksButton->onClick.Subscribe(this, &OfferPopup::RejectPopupOffer);
    SkipAdsButton->onClick.Subscribe(this, &OfferPopup::GetOfferUsingSkipAds);
    SkipAdsText->text = std::to_string(terms.neededSkipAdsToken);
}

void OfferPopup::Show() {
    Panel::Show();
    // The same popup object is shown again and again, so each showing has to start ungranted.
    isGranted = false;
    StartRoutine(ShowNoThanksButton(NoThanksButton));
    // The terms hold pointers to members, so each kind of offer counts in its own fields of the
    // record.
    ++(Record().*terms.shownCount);
    Record().*terms.shownLevel = Record().level;
}

void OfferPopup::WatchRewardedButtonClicked() {
    EventController::SendPopupOfferClickedEvent(terms.popupType);
    AdController::instance->ShowRewarded(Record().level, terms.category, PlacementSource::Other,
                                         terms.rewardType, this, [this] { GrantOnce(); });
}

void OfferPopup::GetOfferUsingSkipAds() {
    EventController::SendPopupOfferClickedEvent(terms.popupType);
    GameController::instance->SpendSkipAds(terms.neededSkipAdsToken, terms.popupType,
                                           [this] { GrantOnce(); });
}

void OfferPopup::RejectPopupOffer() {
    EventController::SendPopupOfferRejectedEvent(terms.popupType);
    ClosePopup();
}

void OfferPopup::GrantOnce() {
    // A video's outcome can come after the player has paid with tokens.
    if (!std::exchange(isGranted, true)) Grant();
}

void OfferPopup::ClosePopup() {
    // After a late outcome the history is another screen's way back.
    if (PanelManager::GetActivePanel().Get() == this) PanelManager::ShowLastPanelOnHistory();
}
