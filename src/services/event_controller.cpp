/*
 * Turns calls from the game into named analytics events with their parameters. The three level
 * events go through SendLevelEvent, which first checks that the service has started and takes the
 * level from its caller. The others go through Send, which stamps them with the level in the
 * player's record. The popup events also share a key kept in that record: the offer has to come
 * first to draw it, and an answer sends it and wipes it.
 */
#include "services/event_controller.h"

#include <cmath>

#include "core/game_controller.h"
#include "core/level_manager.h"
#include "engine/platform/log.h"
#include "publisher/analytics_service.h"
#include "services/tessik.h"

namespace {

constexpr int EVENT_KEY_LETTERS = 10;

// The level is read at the moment of the call, so an event sent after the record has moved on
// carries the new level.
void Send(const std::string& name, AnalyticsEvent::Params params = {}) {
    AnalyticsService::Current().Send({name, Record().level, std::move(params)});
}

// `title` and `sentTitle` are how the log calls the event when it cannot be sent and when it has been.
void SendLevelEvent(const std::string& name, int level, const char* title, const char* sentTitle) {
    // An event that comes too early is dropped, not queued: the log line is its only trace.
    // Returning here also means that LevelManager is not touched before the service runs.
    if (!AnalyticsService::Current().HasStarted()) {
        Log::Error("{} Error: Nimbral is not initialized ", title);
        return;
    }
    // The number is the caller's but the name is that of the level current right now, so the two
    // agree only if this is called before another level becomes current.
    AnalyticsService::Current().Send(
        {name, level, {{"level_name", LevelManager::instance->GetCurrentLevelName()}}});
    Log::Info("Nimbral {}: Level{}", sentTitle, level);
}

// NameOf supplies the text, so the five rewarded events spell a type alike.
void SendRewardedEvent(const std::string& name, AdController::RewardTypes type) {
    Send(name, {{"rw_type", NameOf(type)}});
}

void SendPopupEvent(const std::string& name, const std::string& popupType) {
    Send(name, {{"popup_type", popupType}, {"event_key", Record().eventKey}});
}

// The key is cleared after sending because SendPopupEvent reads it from the record. An answer that
// follows another without a new offer goes out with an empty key.
void SendPopupAnswer(const std::string& name, const std::string& popupType) {
    SendPopupEvent(name, popupType);
    Record().eventKey.clear();
}

} // namespace

void EventController::CheckNimbral() {
    if (AnalyticsService::Current().HasStarted()) {
        Log::Info("Nimbral is initialized");
    } else {
        Log::Error("Nimbral is not initialized");
    }
}

void EventController::SendLevelStartedEvent(int level) {
    SendLevelEvent("level_started", level, "Level Started Event", "Level Started Event");
}

void EventController::SendLevelCompletedEvent(int level) {
    SendLevelEvent("level_completed", level, "Level Completed Event", "Level Completed");
}

void EventController::SendLevelFailedEvent(int level) {
    SendLevelEvent("level_failed", level, "Level Failed Event", "Level Failed Event");
}

void EventController::SendCustomErrorEvent(const std::string& message) {
    Send("custom_error_event", {{"error_message", message}});
}

void EventController::SendCustomEvent(const std::string& message) {
    Send("custom_event", {{"message", message}});
}

void EventController::SendMergeZoneEvent(float totalTime, float dps) {
    // The time is cut, not rounded, to whole seconds: 59.9 is sent as 59. The DPS keeps its
    // fraction.
    Send("merge_duration", {{"merge_zone_time_spend_in_seconds", double{std::trunc(totalTime)}},
                            {"merge_zone_final_dps", double{dps}}});
}

// Here `rw_type` is the caller's own text, so it matches the rewarded events only if it is spelled
// as NameOf spells it.
void EventController::SendAdNotReadyEvent(const std::string& source, const std::string& type) {
    Send("ad_is_not_ready", {{"rw_source", source}, {"rw_type", type}});
}

void EventController::SendRewardedTappedEvent(AdController::RewardTypes type) {
    SendRewardedEvent("rw_tapped", type);
}

void EventController::SendRewardedStartedEvent(AdController::RewardTypes type) {
    SendRewardedEvent("rw_started", type);
}

void EventController::SendRewardedCompletedEvent(AdController::RewardTypes type) {
    SendRewardedEvent("rw_ad_completed", type);
}

void EventController::SendRewardedSkippedEvent(AdController::RewardTypes type) {
    SendRewardedEvent("rw_ad_skipped", type);
}

void EventController::SendRewardedFailedEvent(AdController::RewardTypes type) {
    SendRewardedEvent("rw_ad_failed", type);
}

void EventController::SendPopupOfferOfferedEvent(const std::string& popupType) {
    // Drawn before sending, since SendPopupEvent takes the key from the record. It replaces the
    // key of an earlier offer that got no answer.
    Record().eventKey = TessikSDK::Tessik::GenerateRandomWord(EVENT_KEY_LETTERS);
    SendPopupEvent("popup_rw_offered", popupType);
}

void EventController::SendPopupOfferClickedEvent(const std::string& popupType) {
    SendPopupAnswer("popup_rw_clicked", popupType);
}

void EventController::SendPopupOfferSuccessfulEvent(const std::string& popupType) {
    SendPopupAnswer("popup_rw_successful", popupType);
}

void EventController::SendPopupOfferRejectedEvent(const std::string& popupType) {
    SendPopupAnswer("popup_rw_rejected", popupType);
}

void EventController::UpgradeButtonPresses(const std::string& buttonType, int buttonLevel) {
    Send("upgrade_button_pressed",
         {{"upgrade_button_type", buttonType}, {"upgrade_button_level", int64_t{buttonLevel}}});
}

void EventController::LevelEndStarted() {
    Send("level_end_started");
}

void EventController::LevelEndFinished(int obstacleIndex, float obstacleHealth) {
    Send("level_end_finished", {{"level_end_obstacle_index", int64_t{obstacleIndex}},
                                {"level_end_obstacle_health", double{obstacleHealth}}});
}

void EventController::LevelEndGunReached() {
    Send("level_end_gun_reached");
}

void EventController::SendTransactionEvent(TransactionTypes type, const std::string& source, int64_t price,
                                           int64_t remaining) {
    // A type other than Money goes out as "SkipAds", so a new transaction type needs its own case
    // here. `price` and `remaining` are sent as given, with no sign added and no check against the
    // record.
    Send("transaction", {{"type", type == TransactionTypes::Money ? "Money" : "SkipAds"},
                         {"amount", price},
                         {"final_amount", remaining},
                         {"source", source}});
}
