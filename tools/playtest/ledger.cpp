/*
 * Keeps a second account of an attempt's money and compares it with the saved bank. Watch copies
 * the session's sums while the scene still holds them, and Hear picks spending and claims out of
 * the analytics events. Settle then works out the range in which the bank must lie.
 */
#include "ledger.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/game_controller.h"
#include "publisher/analytics_service.h"
#include "sight.h"
#include "ui/level_completed/level_completed_panel.h"

namespace {

// A missing key gives an empty or zero value; a key that holds another type throws.
template <class T>
T Param(const AnalyticsEvent& event, const std::string& key) {
    for (const auto& [name, value] : event.params) {
        if (name == key) return std::get<T>(value);
    }
    return {};
}

bool IsClaim(const AnalyticsEvent& event) {
    const bool videoGranted = event.name == "rw_ad_completed" || event.name == "rw_ad_failed";
    return (videoGranted && Param<std::string>(event, "rw_type") == "Claim3x") ||
           Param<std::string>(event, "source") == "level_completed_panel";
}

} // namespace

void Ledger::Watch() {
    runMoney = Record().runnerSessionCollectable;
    plinkoMoney = Record().plinkoSessionCollectable;
    if (!GameController::instance->IsLevelOver()) earnedBeforeCompletion = Earned();
    // The dial settles only after the claim has been reported.
    if (hasClaimed && !multiplier)
        multiplier = PanelManager::GetPanel<LevelCompletedPanel>()->RewardMultiplier();
}

void Ledger::Hear(const AnalyticsEvent& event) {
    if (Param<std::string>(event, "type") == "Money") spent += Param<int64_t>(event, "amount");
    if (IsClaim(event)) hasClaimed = true;
}

// With 100 at the start, 30 spent, 70 earned (60 of it before completion) and a multiplier of 3,
// unclaimed is 140 and the extra share 2, so the bank may hold from 260 to 280. A multiplier below
// 1 turns the two ends round, hence min and max. The tolerance grows with the sums, as floats lose
// absolute precision.
std::optional<std::string> Ledger::Settle(bool wasCompleted) const {
    // A drop that a configuration makes worth less than nothing is not charged.
    const double unclaimed = bankAtStart - spent + (wasCompleted ? runMoney + std::max(plinkoMoney, 0.f) : 0);
    const double extraShare = multiplier.value_or(1) - 1.0;
    const double least = unclaimed + extraShare * earnedBeforeCompletion;
    const double most = unclaimed + extraShare * Earned();
    const double rounding =
        0.01 + 1e-5 * (std::abs(bankAtStart) + std::abs(spent) + std::abs(Earned()) + std::abs(most));
    const double bank = Record().totalCollectable;
    if (bank >= std::min(least, most) - rounding && bank <= std::max(least, most) + rounding) return {};
    return fmt::format("the money does not add up: {} in the bank, {} in the books", bank, most);
}
