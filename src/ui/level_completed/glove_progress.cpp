/*
 * Works out the meter's step for a completed level and keeps the record's fill amount, last filled
 * glove and start level in line with it.
 */
#include "ui/level_completed/glove_progress.h"

#include "core/data/item_variable.h"
#include "core/data/player_data.h"
#include "core/remote_variables.h"
#include "engine/platform/log.h"

namespace {

constexpr float FULL_PERCENT = 100;

bool IsDeclinedGloveDue(const PlayerData& record) {
    Log::Info("Glove Popup Shown Level: {} Level: {}", record.glovePopupShownLevel, record.level);
    if (record.level < record.glovePopupStartLevel) return false;
    const int levelsSince = record.level - record.glovePopupStartLevel;
    const int frequency = RemoteVariables::glove_popup_frequency;
    // With a start level of 5 and a frequency of 3, levels 5, 8 and 11 are due. A frequency of 0
    // would divide by zero, so it means the start level alone.
    return (frequency == 0 ? levelsSince : levelsSince % frequency) == 0;
}

} // namespace

std::optional<GloveFill> AdvanceGloveProgress(PlayerData& record, const ItemVariable& glove) {
    const bool wasDeclined = glove.GetUniqueItemID() == record.lastFilledGloveID;
    if (wasDeclined && !IsDeclinedGloveDue(record)) return {};
    if (record.level == record.glovePopupShownLevel) return {};

    const float step = RemoteVariables::glove_fill_percentage_each_level;
    // A full meter replays its last step: with steps of 25 it runs from 75 to 100.
    const float from = record.gloveFillAmount >= FULL_PERCENT ? FULL_PERCENT - step : record.gloveFillAmount;
    const float to = from + step;
    // A replay leaves the record untouched.
    if (wasDeclined) return GloveFill{from, to};

    record.gloveFillAmount = to;
    if (to < FULL_PERCENT) return GloveFill{from, to};
    record.lastFilledGloveID = glove.GetUniqueItemID();
    record.glovePopupStartLevel = record.level;
    // The record may go past 100, but the meter may not: 80 plus 30 is stored as 110 and shown as
    // 100.
    return GloveFill{from, FULL_PERCENT};
}
