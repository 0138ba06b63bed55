// The game controller's arithmetic: money, tokens, experience, upgrades and stats.

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/game_controller.h"
#include "core/item_variable_manager.h"
#include "core/lists.h"
#include "core/number_text.h"
#include "core/panels/panel_manager.h"
#include "core/remote_variables.h"
#include "engine/platform/log.h"
#include "services/event_controller.h"
#include "ui/game_play_panel.h"
#include "workshop/meters/screw_driver_button_slider_controller.h"
#include "workshop/meters/slider_controller.h"

namespace {

using Remote = RemoteVariables;

constexpr float MONEY_FLIGHT_SECONDS = 0.5f;
// Stands in for the balance in SpendSkipAds, which keeps no count of tokens.
constexpr int UNLIMITED_TOKENS = -1;
constexpr float BUTTON_FILL_SPEED = 1;
constexpr float SHOWN_POWER_PER_LEVEL = 0.1f;
constexpr float VOLLEY_SPEED_UP_PER_FIRE_RATE = 1.1f;

} // namespace

// The flag picks the balance that grows, the total or the session's own. The event carries both,
// whichever of them changed.
void GameController::SetCollectable(float amount, bool saveCollectable) {
    (saveCollectable ? playerData.totalCollectable : playerData.runnerSessionCollectable) += amount;
    OnCollectableChanged.Raise(playerData.totalCollectable, playerData.runnerSessionCollectable);
    SaveData();
}

void GameController::Collect(Ref<Object> collectable, float amount, bool saveCollectable,
                             bool destroyCollectable) {
    // Comes before Destroy because it still reads the object's position.
    CollectMoneyAndShowSlidingImage(collectable->Position(), amount, saveCollectable);
    if (destroyCollectable) collectable->Destroy();
}

void GameController::CollectMoneyAndShowSlidingImage(Vec3 position, float amount, bool saveCollectable) {
    // Nothing is booked yet: the panel gets SetCollectable as a callback, and this amount reaches
    // the balance only when the panel calls it. The callback holds a bare `this`, so the
    // controller has to outlive it.
    PanelManager::GetPanel<GamePlayPanel>()->SlideCollectableImageOnScreen(
        position, moneyImage, MONEY_FLIGHT_SECONDS, saveCollectable, amount,
        std::bind_front(&GameController::SetCollectable, this));
}

void GameController::SendTransactionEvent(UpgradeName upgrade, float price, TransactionTypes type) const {
    // The balance is read at the moment of the call, so whether it already includes this
    // transaction depends on when the caller books it.
    EventController::SendTransactionEvent(type, TextsOf(upgrade).transactionSource, WholeAmount(price),
                                          WholeAmount(playerData.GetSessionAndTotalCollectable()));
}

void GameController::SpendSkipAds(int amount, const std::string& source,
                                  const std::function<void()>& success) {
    // Spending is reported as a negative amount. No balance is tested, so `success` follows at
    // once.
    EventController::SendTransactionEvent(TransactionTypes::SkipAds, source, -amount, UNLIMITED_TOKENS);
    if (success) success();
}

// Uses up `xp` stage by stage, one pass for each threshold reached. With needs of 0, 10 and 20, 4
// points held and 30 collected, the first pass takes 6 to reach 10 and the second takes 20 to
// reach 30. If that is the last stage, the 4 left over are dropped, as is whatever is collected
// from then on.
void GameController::CollectScrew(float xp, float time, bool isIncrementalButtonPressed) {
    while (GetCurrentScrewDriverIndex() < GetLastScrewDriverIndex()) {
        const float need = GetNextScrewDriverNeedXp();
        const float have = GetCurrentScrewDriverLevelXp();
        if (xp < need - have) {
            // Below the first stage the meter stays empty.
            const float fill = std::max(0.f, (have + xp) / need);
            AddScrewXp(playerData.sessionScrewXp + xp, fill, time, isIncrementalButtonPressed);
            return;
        }
        // The threshold itself rather than a sum, which rounding could leave just short of it.
        AddScrewXp(GetCurrentScrewDriverTotalXP() + need, 1, time, isIncrementalButtonPressed);
        // `need` and `have` were read before AddScrewXp moved the player up, so this takes off the
        // cost of the stage just finished.
        xp -= need - have;
    }
}

void GameController::AddScrewXp(float newSessionXp, float meterFill, float time,
                                bool isIncrementalButtonPressed) {
    if (isIncrementalButtonPressed) {
        // Moves the start by as much as the press adds, so the experience counted since the start
        // stays the same. With start 4, session 10 and a new value of 13, it becomes 13 - (10 - 4)
        // = 7. This needs the old sessionScrewXp, hence its place before the assignment below.
        playerData.startScrewXp = newSessionXp - (playerData.sessionScrewXp - playerData.startScrewXp);
        ScrewDriverButtonSliderController::instance->Fill(meterFill, time);
    }
    playerData.sessionScrewXp = newSessionXp;
    SaveData();
    SliderController::instance->Fill(meterFill, time, [] { OnScrewSliderFilled.Raise(); });
}

int GameController::GetCurrentScrewDriverIndex() const {
    const std::vector<float>& needs = GetUpgradeVariable(UpgradeName::ScrewdriverXP)->upgradeValues;
    const float xp = playerData.sessionScrewXp;
    // A list that starts above 0 leaves a stretch before its first stage. It belongs to that stage: read
    // as the last one, it handed a new player the top screwdriver and threw away all he earned.
    if (needs.empty() || xp < needs[0]) return 0;
    float reachedAt = 0;
    // Each entry is the cost of one stage, so thresholds are running sums. With needs of 0, 10 and
    // 20, stage 1 starts at 10 and stage 2 at 30; exactly 10 already counts as stage 1.
    for (int i = 0; i + 1 < CountOf(needs); ++i) {
        reachedAt += needs[i];
        if (reachedAt <= xp && xp < reachedAt + needs[i + 1]) return i;
    }
    return CountOf(needs) - 1;
}

int GameController::GetLastScrewDriverIndex() const {
    const std::vector<float>& needs = GetUpgradeVariable(UpgradeName::ScrewdriverXP)->upgradeValues;
    // A stage needs both a screwdriver and a cost, so 4 screwdrivers and 6 costs give 3. If either
    // list is empty this is -1, and the loop in CollectScrew does not start.
    return std::min(CountOf(itemVariableManager->screwDrivers), CountOf(needs)) - 1;
}

float GameController::GetCurrentScrewDriverTotalXP() const {
    const std::vector<float>& needs = GetUpgradeVariable(UpgradeName::ScrewdriverXP)->upgradeValues;
    // Adds in the same order and precision as GetCurrentScrewDriverIndex, so both arrive at the
    // same thresholds. The list must have at least one entry.
    return std::accumulate(needs.begin(), needs.begin() + GetCurrentScrewDriverIndex() + 1, 0.f);
}

float GameController::GetCurrentScrewDriverLevelXp() const {
    // Negative before the first threshold: with a first entry of 5 and 2 points held it is -3,
    // which lengthens the way to the next stage in CollectScrew.
    return playerData.sessionScrewXp - GetCurrentScrewDriverTotalXP();
}

float GameController::GetNextScrewDriverNeedXp() const {
    // Levels count from 1 and the index from 0, so index + 1 is the current stage and index + 2
    // the next.
    return GetUpgradeVariable(UpgradeName::ScrewdriverXP)->GetCurrentValue(GetCurrentScrewDriverIndex() + 2);
}

void GameController::UpgradeIncremental(UpgradeName upgrade) {
    switch (upgrade) {
        case UpgradeName::ScrewdriverRate: ++playerData.screwdriverRateLevel; break;
        case UpgradeName::ScrewdriverPower: ++playerData.screwdriverPowerLevel; break;
        case UpgradeName::Income: ++playerData.incomeLevel; break;
        case UpgradeName::ScrewdriverXP: HandleScrewdriverXpUpgrade(); break;
    }
    // Read after the switch, so the event carries the new level. For ScrewdriverXP that is the
    // stage, which a press may leave unchanged.
    EventController::UpgradeButtonPresses(TextsOf(upgrade).buttonType, GetUpgradeLevel(upgrade));
    OnIncrementalUpgraded.Raise(playerData.totalCollectable, playerData.runnerSessionCollectable);
    SaveData();
}

void GameController::HandleScrewdriverXpUpgrade() {
    CollectScrew(Remote::screwdriver_xp_button_increase_amount, BUTTON_FILL_SPEED, true);
}

int GameController::GetUpgradeLevel(UpgradeName upgrade) const {
    switch (upgrade) {
        case UpgradeName::ScrewdriverPower: return playerData.screwdriverPowerLevel;
        case UpgradeName::Income: return playerData.incomeLevel;
        case UpgradeName::ScrewdriverXP: return GetCurrentScrewDriverIndex() + 1;
        default: return playerData.screwdriverRateLevel;
    }
}

// The first match wins. A missing upgrade is logged and gives null, which UpgradedStat turns into
// -1.
const UpgradeVariable* GameController::GetUpgradeVariable(UpgradeName upgrade) const {
    for (const auto& variable : Upgrades) {
        if (variable->upgradeName == upgrade) return variable.get();
    }
    Log::Error("No such upgrade found");
    return nullptr;
}

float GameController::UpgradedStat(UpgradeName upgrade, float bonus) const {
    const UpgradeVariable* variable = GetUpgradeVariable(upgrade);
    if (!variable) return -1;
    // The bonus goes in before the clamp, so it cannot carry a stat past its limits: 2 plus a
    // bonus of 1 with a MaxValue of 2.5 gives 2.5.
    return Clamp(variable->GetCurrentValue(GetUpgradeLevel(upgrade)) + bonus, variable->MinValue,
                 variable->MaxValue);
}

float GameController::GetScrewPower() const {
    return UpgradedStat(UpgradeName::ScrewdriverPower,
                        additionalScrewPower * Remote::screw_power_gate_multiplier);
}

float GameController::GetScrewPowerText() const {
    // Counted from the level alone and not clamped, unlike GetScrewPower. Level 4 without a bonus
    // gives 3 * 0.1 + 1 = 1.3.
    return static_cast<float>(playerData.screwdriverPowerLevel - 1) * SHOWN_POWER_PER_LEVEL + 1 +
           additionalScrewPower * Remote::screw_power_gate_multiplier;
}

float GameController::GetScrewRate() const {
    return UpgradedStat(UpgradeName::ScrewdriverRate,
                        additionalScrewRate * Remote::screw_rate_gate_multiplier);
}

float GameController::GetIncome() const {
    return UpgradedStat(UpgradeName::Income, 0);
}

float GameController::GetRange() const {
    // The bonuses are summed before the multiplier, so the range from the merge field is scaled by
    // it too.
    return Clamp(Remote::shooting_range_base_value +
                     (additionalRange + mergeGunsRange) * Remote::range_gate_multiplier,
                 Remote::shooting_range_min_value, Remote::shooting_range_max_value);
}

float GameController::GetFireRate() const {
    const float bonus = (additionalFireRate + mergeGunsFireRate) * Remote::fire_rate_gate_multiplier;
    return Clamp(Remote::shooting_fire_rate_base_value + bonus, Remote::shooting_fire_rate_min_value,
                 Remote::shooting_fire_rate_max_value);
}

float GameController::GetShootingPower() const {
    return Clamp(Remote::shooting_power_base_value + additionalShootingPower,
                 Remote::shooting_power_min_value, Remote::shooting_power_max_value);
}

float GameController::CalculateShootTime() const {
    // Each point of fire rate divides the time by 1.1: rate 0 gives 1, rate 1 about 0.91 and rate
    // 10 about 0.39.
    return 1 / std::pow(VOLLEY_SPEED_UP_PER_FIRE_RATE, GetFireRate());
}

void GameController::SetMergeFieldStats(float range, float fireRate) {
    // Replaces the earlier values instead of adding to them, so a call has to pass the full
    // totals.
    mergeGunsRange = range;
    mergeGunsFireRate = fireRate;
}

GunStats GameController::GetBodyPartValue(MergeItemType type, int itemLevel) {
    using List = const std::vector<float>&;
    const auto atLevel = [itemLevel](List powers, List fireRates, List ranges) {
        // `itemLevel` is an index from 0, held within each list separately: 7 in a list of five
        // reads the last entry. An empty list makes this throw.
        return GunStats{EntryOrLast(powers, itemLevel), EntryOrLast(fireRates, itemLevel),
                        EntryOrLast(ranges, itemLevel)};
    };
    switch (type) {
        case MergeItemType::Body:
            return atLevel(Remote::body_additional_powers, Remote::body_additional_fire_rates,
                           Remote::body_additional_ranges);
        case MergeItemType::Barrel:
            return atLevel(Remote::barrel_additional_powers, Remote::barrel_additional_fire_rates,
                           Remote::barrel_additional_ranges);
        case MergeItemType::Mag:
            return atLevel(Remote::magazine_additional_powers, Remote::magazine_additional_fire_rates,
                           Remote::magazine_additional_ranges);
        default:
            return atLevel(Remote::scope_additional_powers, Remote::scope_additional_fire_rates,
                           Remote::scope_additional_ranges);
    }
}
