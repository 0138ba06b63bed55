#pragma once

#include <functional>
#include <string>

#include "engine/system.h"

enum class RewardCategory { Upgrade, Cosmetic, Booster, Income };
enum class PlacementSource { NormalLevel = 0, Other = 6 };

enum class RewardedResult {
    Failed,  // the video did not play
    Skipped, // closed before the reward
    Finished // closed after the reward
};

// The publisher's rewarded videos. Every video that is shown has exactly one result, on the main thread.
class AdService : public System<AdService> {
public:
    using ResultHandler = std::function<void(RewardedResult)>;

    virtual ~AdService() = default;

    virtual void Start(const std::string& appKey, bool debugging) = 0;
    virtual bool IsRewardedAvailable() const = 0;
    // The result may arrive before this returns.
    virtual void ShowRewarded(RewardCategory category, PlacementSource source, const std::string& item) = 0;

    void SetResultHandler(ResultHandler handler) { resultHandler = std::move(handler); }

protected:
    void Report(RewardedResult result) const {
        if (resultHandler) resultHandler(result);
    }

private:
    ResultHandler resultHandler;
};
