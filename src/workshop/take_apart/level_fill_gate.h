#pragma once

#include <deque>

#include "core/data/gun_part_types.h"
#include "runner/gates/gate_controller.h"

// What the two gates that yield gun parts have in common: damage fills a meter, level after level, and each
// level earns a part. A hit counts at once; the meter then catches up, one segment at a time.
class LevelFillGate : public GateController {
public:
    static constexpr int NO_LIMIT = -1;

    Ref<Image> fillArea;

    // The meter shows this damage over `time` seconds. The action hears the meter's level at each level it
    // fills.
    void Fill(float totalAmount, float time, const std::function<void(int)>& CompleteAction = {});

    int SliderLevel() const { return sliderLevel; }

protected:
    static constexpr float HIT_SECONDS = 0.2f;

    static const char* PartLabel(GateGunPartType type);
    // Carries on the tuning list of that key in a straight line, and reports one that is too short for that.
    static float NeedBeyondList(const std::vector<int>& list, int level, const std::string& key);

    // Levels count from 0.
    virtual float NeededDamage(int level) const = 0;
    // After this many levels, damage no longer counts.
    virtual bool IsDamageLimit(int levels) const = 0;
    // After this many levels, the meter stops.
    virtual bool IsMeterLimit(int levels) const = 0;
    virtual void OnSegmentStarted(float /*endFill*/, float /*seconds*/) {}
    // The next segment, if there is one, has already started.
    virtual void OnLevelFilled() = 0;

    // Also once the meter itself is gone.
    void SetMeterFill(float fill);

    int maxLevel = NO_LIMIT;
    int sliderLevel = 0;
    bool sliderLevelMax = false;

private:
    // A stretch of the meter within one level. One that completes its level ends at exactly 1.
    struct FillAndAction {
        float fillPercentage = 0, endFill = 0;
        float duration = 0;
        std::function<void(int)> action;
    };

    std::vector<FillAndAction> Split(float damage);
    // A need of 0 or less would never be met.
    float UsableNeed(int level) const;
    void PlayNextSegment();
    void CheckLevel(const FillAndAction& segment);

    int achievedLevel = 0;
    // Towards the next level. Unlike a share, whole hits add up exactly.
    float achievedDamage = 0;
    float meterFill = 0;
    bool achievedLevelMax = false, isFilling = false;
    std::deque<FillAndAction> sliderValues;
};
