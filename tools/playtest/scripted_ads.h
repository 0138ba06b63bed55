#pragma once

#include "publisher/ad_service.h"

// Videos that end as the player has decided beforehand.
class ScriptedAds : public AdService {
public:
    bool available = true;
    RewardedResult outcome = RewardedResult::Finished;
    // How long a video takes. With 0 its outcome comes before the call that shows it returns.
    int steps = 30;
    // A phone holds the game beneath a video, but a service may also answer late, while play goes on.
    bool holdsGame = true;

    void Start(const std::string&, bool) override {}
    bool IsRewardedAvailable() const override { return available && !IsShowing(); }
    void ShowRewarded(RewardCategory category, PlacementSource source, const std::string& item) override;

    bool IsShowing() const { return stepsLeft > 0; }
    void Step();

private:
    int stepsLeft = 0;
    bool isHolding = false;
};
