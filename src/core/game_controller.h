#pragma once

#include <memory>
#include <optional>

#include "core/data/clamp_variable.h"
#include "core/data/gun_part_types.h"
#include "core/data/player_data.h"
#include "core/data/upgrade_variable.h"
#include "core/singleton.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"

class ItemVariableManager;
class MergeZoneController;
class PlayerController;
class PlinkoEndBoxController;
enum class TransactionTypes;

// The hub of the game scene. It owns the player's record, carries a level from its start through the
// merge stop to its end, and does the arithmetic that everyone shares: money, experience and stats.
// Every level and every restart loads the scene again, and so gets a fresh controller.
class GameController : public Singleton<GameController> {
public:
    static constexpr char LEVEL_BASE[] = "Level Base Plinko";
    static constexpr float MAX_SKILL_GATE_START_AMOUNT = 5;

    // These two carry the banked and the run money.
    static inline Event<float, float> OnCollectableChanged, OnIncrementalUpgraded;
    static inline Event<> OnScrewSliderFilled, OnStartShootingPhase, OnSkipAdsAmountChanged;
    static inline Event<> OnDoubleHandRewardedWatched, OnGloveClaimed, OnSkillGateRewardedWatched;

    // Set by the scene.
    Ref<ItemVariableManager> itemVariableManager;
    std::vector<std::shared_ptr<UpgradeVariable>> Upgrades;
    Ref<PlayerController> playerController;
    Ref<MergeZoneController> mergeZone;
    Ref<PlinkoEndBoxController> plinkoEndBoxController;
    Ref<Object> fakeMergeZone, screwPartSideBand, plinkoSideBand, plinkoSection, plinkoRoad;
    Template moneyImage, noAdsObject;
    float sensitivity = 1, baseProjectileSpeed = 40;
    // By screwdriver.
    std::vector<ClampVariable> doubleHandPlatformLimits;

    PlayerData playerData;
    bool isDoubleHandActivated = false;
    bool PiercingShot = false, IceShot = false, GrenadeShot = false, SpreadShot = false;
    bool isGlovePopupShown = false;
    float currentDPS = 0;

    // The way through a level.
    void SaveData() const { playerData.Save(); }
    void GunPartCollected(GateGunPartType type, int count, Ref<Object> part,
                          std::optional<Vec3> position = {});
    void SetMergeZone();
    void StartShootingPhase();
    void MiniBallCollected(Ref<Object> ball);
    void UnloadCurrentLevel();
    void StartLevelEnd();
    void SetHighScoreZPosition(float position);
    void LevelCompleted();
    void GameOver();
    void LoadNextLevel();
    void RestartGame();
    // Completed or failed.
    bool IsLevelOver() const { return isLevelOver; }

    // Offers.
    void DoubleHandRewardedWatched();
    void ClaimGloveOffer();
    void SkillGatePopupRewardedWatched();
    void ShowNoAdsAvailable(const std::string& source, const std::string& rewardedType);
    int GetCurrentGloveStartLevel() const;

    // Money and tokens. `saveCollectable` chooses the bank over the run money.
    void SetCollectable(float amount, bool saveCollectable);
    // These two credit the money when its image has flown to the counter.
    void Collect(Ref<Object> collectable, float amount, bool saveCollectable, bool destroyCollectable);
    void CollectMoneyAndShowSlidingImage(Vec3 position, float amount, bool saveCollectable);
    void SendTransactionEvent(UpgradeName upgrade, float price, TransactionTypes type) const;
    // Tokens never run short, and spending takes none away.
    bool IsSkipAdsSufficient(int /*required*/) const { return true; }
    void SpendSkipAds(int amount, const std::string& source, const std::function<void()>& success);

    // Screwdriver experience. `time` is the speed at which the meters fill.
    void CollectScrew(float xp, float time, bool isIncrementalButtonPressed);
    int GetCurrentScrewDriverIndex() const;
    int GetLastScrewDriverIndex() const;
    // What it took to reach this screwdriver, what has been gathered since, and what the next one takes.
    float GetCurrentScrewDriverTotalXP() const;
    float GetCurrentScrewDriverLevelXp() const;
    float GetNextScrewDriverNeedXp() const;

    // Upgrades. The caller has paid.
    void UpgradeIncremental(UpgradeName upgrade);
    void HandleScrewdriverXpUpgrade();
    int GetUpgradeLevel(UpgradeName upgrade) const;
    // Null, and an error, if the scene has none.
    const UpgradeVariable* GetUpgradeVariable(UpgradeName upgrade) const;

    // Stats.
    float GetScrewPower() const;
    // The figure that is shown beside the strokes.
    float GetScrewPowerText() const;
    float GetScrewRate() const;
    float GetIncome() const;
    float GetRange() const;
    float GetFireRate() const;
    float GetShootingPower() const;
    // Seconds between volleys.
    float CalculateShootTime() const;
    static GunStats GetBodyPartValue(MergeItemType type, int itemLevel);

    // What gates and merged guns add for this level.
    void AdditionalScrewPower(float amount) { additionalScrewPower += amount; }
    void AdditionalScrewRate(float amount) { additionalScrewRate += amount; }
    void AdditionalRange(float amount) { additionalRange += amount; }
    void AdditionalFireRate(float amount) { additionalFireRate += amount; }
    void AdditionalShootingPower(float amount) { additionalShootingPower += amount; }
    void SetMergeFieldStats(float range, float fireRate);

private:
    void OnCreate() override;
    void OnStart() override;

    void LoadRecord();
    void ClearLevelEarnings();
    void BringLevelEndCloser();
    void ReloadScene();
    void AddScrewXp(float newSessionXp, float meterFill, float time, bool isIncrementalButtonPressed);
    float UpgradedStat(UpgradeName upgrade, float bonus) const;

    float additionalScrewRate = 0, additionalScrewPower = 0;
    float additionalShootingPower = 0, additionalRange = 0, additionalFireRate = 0;
    float mergeGunsFireRate = 0, mergeGunsRange = 0;
    int collectedBodyCount = 0, collectedScopeCount = 0, collectedBarrelCount = 0, collectedMagazineCount = 0;
    std::vector<Ref<Object>> collectedGunParts;
    Tween noAdsAvailableFadeTween;
    bool isLevelOver = false;
};

// The live record, which nearly every rule reads.
inline PlayerData& Record() {
    return GameController::instance->playerData;
}
