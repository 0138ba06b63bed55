#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "publisher/ad_service.h"

// Shows the rewarded videos of the game's offers, one at a time, and reports each step to analytics.
// It is created with the first scene and kept.
class AdController : public Component {
public:
    enum class RewardTypes {
        Claim3x,
        GloveReward,
        ScrewDriverReward,
        AutoMergeReward,
        ScrewdriverPower,
        ScrewdriverRate,
        ScrewdriverXp,
        Income,
        DoubleHand,
        GunSlot,
        SkillGateStartLevel,
        AdditionalGunPart1,
        AdditionalGunPart2,
        AdditionalGunPart3,
        AdditionalGunPart4,
        AdditionalGunPart5,
        AdditionalGunPart6,
        AdditionalGunPart7,
        AdditionalGunPart8
    };

    enum class Answer {
        Accepted, // the outcome follows, or has already come
        Busy,     // another video is showing; neither action will run
        NoVideo   // the player has been told so; neither action will run
    };

    using Action = std::function<void()>;

    static inline Ref<AdController> instance;

    // `success` runs when the reward is earned, `failure` when the video is closed early. A video can
    // outlast the scene, so they run only while `owner` exists, and may capture it.
    Answer ShowRewarded(int level, RewardCategory category, PlacementSource source, RewardTypes rwType,
                        Ref<Component> owner, Action success, Action failure = {});
    void RewardedAdResultCallback(RewardedResult result);

    bool IsShowingRewarded() const { return isShowingRewarded; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    void Run(Action action) const;

    bool isShowingRewarded = false;
    RewardTypes rewardType = RewardTypes::Claim3x;
    Ref<Component> actionOwner;
    Action successAction, failureAction;
};

// As the ad service and analytics know them.
std::string NameOf(AdController::RewardTypes type);
std::string NameOf(PlacementSource source);
