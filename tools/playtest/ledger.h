#pragma once

#include <optional>
#include <string>

struct AnalyticsEvent;

// Books of its own for one attempt at a level: what was earned, claimed and spent. The bank must agree
// with them when the next scene opens.
class Ledger {
public:
    explicit Ledger(float bankAtStart = 0) : bankAtStart(bankAtStart) {}

    // After every step.
    void Watch();
    void Hear(const AnalyticsEvent& event);
    // Against the record of the new scene. Says what is wrong, if anything is.
    std::optional<std::string> Settle(bool wasCompleted) const;

    // Before any multiplier.
    float Earned() const { return runMoney + plinkoMoney; }

private:
    float bankAtStart;
    float runMoney = 0, plinkoMoney = 0;
    double spent = 0;
    // Money that is still flying when the level-completed screen opens may miss the multiplier.
    float earnedBeforeCompletion = 0;
    std::optional<float> multiplier;
    bool hasClaimed = false;
};
