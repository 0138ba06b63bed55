#pragma once

#include <cstdint>
#include <string>

#include "services/ad_controller.h"

enum class TransactionTypes { Money, SkipAds };

// Every analytics event of the game. They are stamped with the player's level, so a game controller
// must exist.
class EventController {
public:
    // Logs whether the analytics service has started.
    static void CheckNimbral();

    static void SendLevelStartedEvent(int level);
    static void SendLevelCompletedEvent(int level);
    static void SendLevelFailedEvent(int level);

    static void SendCustomErrorEvent(const std::string& message);
    static void SendCustomEvent(const std::string& message);
    static void SendMergeZoneEvent(float totalTime, float dps);

    static void SendAdNotReadyEvent(const std::string& source, const std::string& type);
    static void SendRewardedTappedEvent(AdController::RewardTypes type);
    static void SendRewardedStartedEvent(AdController::RewardTypes type);
    static void SendRewardedCompletedEvent(AdController::RewardTypes type);
    static void SendRewardedSkippedEvent(AdController::RewardTypes type);
    static void SendRewardedFailedEvent(AdController::RewardTypes type);

    // An offer draws a key, which the first of the three other events carries and then clears.
    static void SendPopupOfferOfferedEvent(const std::string& popupType);
    static void SendPopupOfferClickedEvent(const std::string& popupType);
    static void SendPopupOfferSuccessfulEvent(const std::string& popupType);
    static void SendPopupOfferRejectedEvent(const std::string& popupType);

    static void UpgradeButtonPresses(const std::string& buttonType, int buttonLevel);

    static void LevelEndStarted();
    static void LevelEndFinished(int obstacleIndex, float obstacleHealth);
    static void LevelEndGunReached();

    static void SendTransactionEvent(TransactionTypes type, const std::string& source, int64_t price,
                                     int64_t remaining);
};
