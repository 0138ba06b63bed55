#pragma once

#include "engine/scene/ref.h"
#include "publisher/ad_service.h"

class CoverCard;
class Image;
class Text;

// Stands in for the publisher's videos with a labelled card that counts down three seconds. Closing it
// before that is skipping the video.
class LocalAdService : public AdService {
public:
    void Start(const std::string& /*appKey*/, bool /*debugging*/) override { started = true; }
    bool IsRewardedAvailable() const override { return started && !card; }
    void ShowRewarded(RewardCategory category, PlacementSource source, const std::string& item) override;

private:
    void BuildPlaceholder();
    void Advance(int stepsShown);

    bool started = false;
    RewardedResult result = RewardedResult::Skipped;
    Ref<CoverCard> card;
    Ref<Text> countdown;
    Ref<Image> progress;
};
