#pragma once

#include "core/panels/panel.h"
#include "services/ad_controller.h"

class Button;
class Text;
struct PlayerData;

// A popup that offers one reward for a video or for tokens, and after a while lets the player decline.
// Every way out of it returns to the screen that it was opened over.
class OfferPopup : public Panel {
public:
    Ref<Button> WatchRewardedButton, NoThanksButton, SkipAdsButton;
    Ref<Text> SkipAdsText;

    void Initialize() override;
    void Show() override;

protected:
    struct Terms {
        // What analytics calls the offer.
        const char* popupType;
        RewardCategory category;
        AdController::RewardTypes rewardType;
        int neededSkipAdsToken;
        // Where the record keeps track of its showings.
        int PlayerData::*shownCount, PlayerData::*shownLevel;
    };

    explicit OfferPopup(Terms terms) : terms(terms) {}

    // Gives the reward, which must lead to ClosePopup.
    virtual void Grant() = 0;
    virtual void ClosePopup();

private:
    void WatchRewardedButtonClicked();
    void GetOfferUsingSkipAds();
    void RejectPopupOffer();
    void GrantOnce();

    Terms terms;
    bool isGranted = false;
};
