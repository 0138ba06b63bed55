/*
 * Takes one request for a rewarded video at a time and keeps its two actions until the ad service
 * reports a result. ShowRewarded answers at once, and RewardedAdResultCallback later picks the
 * action to run and clears the request. `isShowingRewarded` links the two: it turns away a second
 * request, and a result that no request is waiting for.
 */
#include "services/ad_controller.h"

#include "core/game_controller.h"
#include "core/remote_variables.h"
#include "engine/scene/object.h"
#include "services/event_controller.h"

AdController::Answer AdController::ShowRewarded(int /*level*/, RewardCategory category,
                                                PlacementSource source, RewardTypes rwType,
                                                Ref<Component> owner, Action success, Action failure) {
    // Before anything is stored, so that the waiting request keeps its own owner and actions.
    if (isShowingRewarded) return Answer::Busy;
    rewardType = rwType;
    actionOwner = owner;
    successAction = std::move(success);
    failureAction = std::move(failure);
    EventController::SendRewardedTappedEvent(rwType);

    if (RemoteVariables::pass_rewarded_videos) {
        Run(successAction);
        // The parameter, not `rewardType`, which a request made inside the action may have
        // replaced.
        EventController::SendRewardedCompletedEvent(rwType);
        return Answer::Accepted;
    }
    if (!AdService::Current().IsRewardedAvailable()) {
        GameController::instance->ShowNoAdsAvailable(NameOf(source), NameOf(rwType));
        return Answer::NoVideo;
    }
    isShowingRewarded = true;
    // Before the video is shown, since its result may come at once.
    EventController::SendRewardedStartedEvent(rwType);
    AdService::Current().ShowRewarded(category, source, NameOf(rwType));
    return Answer::Accepted;
}

void AdController::RewardedAdResultCallback(RewardedResult result) {
    // Nothing is owed for a video that was never shown, or whose result has come already.
    if (!isShowingRewarded) return;
    switch (result) {
        case RewardedResult::Failed:
            // It is not the player's fault that the video did not play.
            Run(successAction);
            EventController::SendRewardedFailedEvent(rewardType);
            break;
        case RewardedResult::Skipped:
            Run(failureAction);
            EventController::SendRewardedSkippedEvent(rewardType);
            break;
        case RewardedResult::Finished:
            Run(successAction);
            EventController::SendRewardedCompletedEvent(rewardType);
            break;
    }
    // Cleared after the action has run. A request made inside it is answered with Busy, so the
    // next line can't wipe out the actions of a new one.
    isShowingRewarded = false;
    successAction = failureAction = nullptr;
}

void AdController::OnCreate() {
    // A later copy destroys itself, and the first stays in charge.
    if (instance) {
        GetObject().Destroy();
        return;
    }
    instance = this;
    GetObject().KeepAcrossScenes();
    AdService::Current().Start("", false);
    AdService::Current().SetResultHandler(
        [this](RewardedResult result) { RewardedAdResultCallback(result); });
}

void AdController::OnDestroy() {
    // The handler holds `this`, so it has to go with the instance. A surplus copy must leave it
    // alone.
    if (instance.Get() == this) AdService::Current().SetResultHandler(nullptr);
}

// It takes a copy, since an action may make the next request.
void AdController::Run(Action action) const {
    if (action && actionOwner) action();
}

std::string NameOf(AdController::RewardTypes type) {
    static constexpr const char* NAMES[] = {
        "Claim3x",          "GloveReward",     "ScrewDriverReward",  "AutoMergeReward",
        "ScrewdriverPower", "ScrewdriverRate", "ScrewdriverXp",      "Income",
        "DoubleHand",       "GunSlot",         "SkillGateStartLevel"};
    const int index = static_cast<int>(type);
    // AdditionalGunPart3 is 13 and the first part 11, which gives 3. Income is 7 and gives -3, so
    // its name comes from the table. The table must keep the order of the enum, with the numbered
    // parts last.
    const int partNumber = index - static_cast<int>(AdController::RewardTypes::AdditionalGunPart1) + 1;
    return partNumber > 0 ? "AdditionalGunPart" + std::to_string(partNumber) : NAMES[index];
}

std::string NameOf(PlacementSource source) {
    return source == PlacementSource::NormalLevel ? "NormalLevel" : "Other";
}
