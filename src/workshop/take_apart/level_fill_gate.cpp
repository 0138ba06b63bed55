#include "workshop/take_apart/level_fill_gate.h"

#include "core/lists.h"
#include "engine/platform/log.h"
#include "engine/widgets/image.h"
#include "services/event_controller.h"

namespace {

// However wild the tuning, one hit does not bury the band in parts.
constexpr int MOST_LEVELS_PER_HIT = 100;
// Ten hits of 0.3 do not quite add up to 3.
constexpr float ROUNDING = 1e-4f;

} // namespace

const char* LevelFillGate::PartLabel(GateGunPartType type) {
    constexpr const char* LABELS[] = {"BODY", "SCOPE", "BARREL", "MAGAZINE"};
    return LABELS[static_cast<int>(type)];
}

float LevelFillGate::NeedBeyondList(const std::vector<int>& list, int level, const std::string& key) {
    if (list.size() == 1) EventController::SendCustomErrorEvent(key + " only have one value");
    return ContinuedPastEnd(list, level - CountOf(list) + 1);
}

void LevelFillGate::Fill(float totalAmount, float time, const std::function<void(int)>& CompleteAction) {
    if (!fillArea) {
        Log::Warning("Fill area is null");
        return;
    }

    std::vector<FillAndAction> segments = Split(totalAmount);
    float total = 0;
    for (const FillAndAction& segment : segments) total += segment.fillPercentage;
    for (FillAndAction& segment : segments) {
        segment.duration = time * segment.fillPercentage / total;
        segment.action = CompleteAction;
        sliderValues.push_back(std::move(segment));
    }
    if (!isFilling) PlayNextSegment();
}

std::vector<LevelFillGate::FillAndAction> LevelFillGate::Split(float damage) {
    std::vector<FillAndAction> segments;
    if (achievedLevelMax) return segments;
    // Each level's need is read anew as the level begins, so a short list is reported level by level.
    float need = UsableNeed(achievedLevel);
    while (damage >= need - achievedDamage - ROUNDING) {
        const float spent = need - achievedDamage;
        segments.push_back({spent / need, 1});
        damage -= spent;
        achievedDamage = 0;
        achievedLevelMax = IsDamageLimit(++achievedLevel);
        if (achievedLevelMax || CountOf(segments) == MOST_LEVELS_PER_HIT) return segments;
        need = UsableNeed(achievedLevel);
    }
    if (damage > ROUNDING) {
        need = UsableNeed(achievedLevel);
        achievedDamage += damage;
        segments.push_back({damage / need, achievedDamage / need});
    }
    return segments;
}

float LevelFillGate::UsableNeed(int level) const {
    const float listed = NeededDamage(level);
    return listed > 0 ? listed : 1;
}

void LevelFillGate::PlayNextSegment() {
    isFilling = !sliderValues.empty();
    if (!isFilling) return;
    const FillAndAction segment = std::move(sliderValues.front());
    sliderValues.pop_front();

    // The pass takes the meter away with the gate's model, but the queue still plays to its end: every
    // level that it completes still earns its part.
    AnimateValue(meterFill, segment.endFill, [this](float fill) { SetMeterFill(fill); })
        .Over(segment.duration)
        .Eased(Ease::Linear)
        .Then([this, segment] { CheckLevel(segment); });
    OnSegmentStarted(segment.endFill, segment.duration);
}

void LevelFillGate::SetMeterFill(float fill) {
    meterFill = fill;
    if (fillArea) fillArea->fillAmount = fill;
}

void LevelFillGate::CheckLevel(const FillAndAction& segment) {
    isFilling = false;
    if (segment.endFill < 1) {
        PlayNextSegment();
        return;
    }
    if (!sliderLevelMax) {
        sliderLevelMax = IsMeterLimit(++sliderLevel);
        if (!sliderLevelMax) {
            SetMeterFill(0);
            PlayNextSegment();
        }
        OnLevelFilled();
    }
    if (segment.action) segment.action(sliderLevel);
}
