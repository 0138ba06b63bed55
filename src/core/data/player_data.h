#pragma once

#include <climits>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

struct ItemVariable;

// All that is saved about the player. The game controller holds the live record, loads it at every
// start of the game scene and saves it whole after nearly every change.
struct PlayerData {
    static constexpr char PLAYER_DATA_KEY[] = "PlayerData";
    // Copies of two fields, for the loading scene, which has no record yet.
    static constexpr char LEVEL_KEY[] = "Level", TUTORIAL_PLAYED_KEY[] = "TutorialPlayed";

    PlayerData() = default;
    PlayerData(const std::string& firstGloveID, int startSkipAdAmount);

    // The save store's test of whether a save can be read at all.
    static bool IsUsable(const std::string& key, const nlohmann::json& value);
    static int SavedLevel();
    static bool SavedTutorialPlayed();

    // Stored fields replace these. One that is missing stays as it is; so does an impossible one, with a
    // warning.
    void Load();
    // Together with the two copies, so that they cannot drift apart.
    void Save() const;

    // Lists of gloves longer than the catalogue keep only the gloves that it has, each once, with a warning:
    // the rest is of no use, and would slow every save.
    void KeepCatalogueItems(const std::vector<ItemVariable>& catalogue);
    void AddOwnedItem(const std::string& id) { ownedItems.push_back(id); }
    bool IsItemOwned(const std::string& id) const;
    bool IsItemOwned(const ItemVariable& item) const;
    void UpdateDPS(float currentDPS);
    float GetSessionAndTotalCollectable() const;

    int level = 1;
    bool tutorialPlayed = false;
    bool soundEnabled = true, vibrationEnabled = true;

    // Money: banked, picked up in this level's run, and earned in this level's plinko.
    float totalCollectable = 0, runnerSessionCollectable = 0, plinkoSessionCollectable = 0;
    int skipAdAmount = 0;

    int incomeLevel = 1, screwdriverRateLevel = 1, screwdriverPowerLevel = 1;
    // Screwdriver experience: what every level starts from, and this level's.
    float startScrewXp = 0, sessionScrewXp = 0;

    float highScoreZPosition = 0, highestDPS = 0;
    int maxAchievedBodyLevel = 0, maxAchievedScopeLevel = 0, maxAchievedBarrelLevel = 0,
        maxAchievedMagazineLevel = 0;

    std::vector<std::string> ownedItems, shownItems;
    std::string selectedGloveID;
    // The glove whose meter last reached full, and the level at which it did.
    std::string lastFilledGloveID = "0";
    int glovePopupStartLevel = INT_MAX;
    // In percent.
    float gloveFillAmount = 0;
    int glovePopupShownLevel = 0, glovePopupShownCount = 0;

    // Stars that skill gates start with, 0 to 5.
    float skillGateStartAmount = 0;
    int skillGatePopupShownLevel = 0, skillGatePopupOwnedLevel = 0, skillGatePopupShownCount = 0;
    int additionalGunPartsPopupShownCount = 0, additionalGunPartsPopupShownLevel = 0;
    // Ties the analytics events of one offer together.
    std::string eventKey;

    // The bench and the board: for each slot its bag's level from 0, or -1.
    std::vector<int> initialZonePlacedBagIndexes, gameZonePlacedBagIndexes;
    float plinkoSavedCoinAmount = 0;
    int addBagButtonClickAmount = 0;
    // Steps of the bag tutorials.
    bool addBagButtonClicked = false, firstBagPlaced = false, bagsMerged = false,
         secondAddBagButtonClicked = false;

    // Part of the save format, but of no rule.
    int rangeLevel = 0, gunFireRateLevel = 0, autoMergeCount = 0;
    int doubleHandPopupShownCount = 0, doubleHandPopupShownLevel = 0;
    float highestScore = 0;
};
