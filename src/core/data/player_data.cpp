/*
 * Loads and saves the player's record by way of one table, FIELDS, which ties each name in the
 * save to a member and its bounds. Load lays the stored values over what the record already holds,
 * one by one, so that a bad value costs only its own field. Save writes the whole table and the
 * two copies in one call. SavedLevel and SavedTutorialPlayed read those copies without needing a
 * record.
 */
#include "core/data/player_data.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>

#include "core/data/item_variable.h"
#include "engine/math.h"
#include "engine/platform/log.h"
#include "engine/storage/save_store.h"

using nlohmann::json;

namespace {

// Both ends are allowed. The defaults stand for no bound of its own, yet still lie within the
// range of a float.
struct Bounds {
    double low = -1e30, high = 1e30;
};

// The upper bounds leave room to count on without overflow.
constexpr Bounds LEVEL{1, 1e9}, COUNT{0, 1e9}, BAG_INDEX{-1, 1e9}, START_LEVEL{0, INT_MAX};

// The alternative that the variant holds tells Load and Save the member's type. The bounds count
// for numbers and for each number in a list; booleans and strings ignore them.
struct Field {
    const char* name;
    std::variant<int PlayerData::*, float PlayerData::*, bool PlayerData::*, std::string PlayerData::*,
                 std::vector<int> PlayerData::*, std::vector<std::string> PlayerData::*>
        member;
    Bounds bounds;
};

// A member without a row here is neither saved nor loaded. The names are the keys in existing
// saves: after a renaming, the old value is no longer found and the field keeps its default.
const Field FIELDS[] = {
    {"incomeLevel", &PlayerData::incomeLevel, LEVEL},
    {"screwdriverRateLevel", &PlayerData::screwdriverRateLevel, LEVEL},
    {"screwdriverPowerLevel", &PlayerData::screwdriverPowerLevel, LEVEL},
    {"rangeLevel", &PlayerData::rangeLevel},
    {"gunFireRateLevel", &PlayerData::gunFireRateLevel},
    {"skipAdAmount", &PlayerData::skipAdAmount},
    {"totalCollectable", &PlayerData::totalCollectable},
    {"runnerSessionCollectable", &PlayerData::runnerSessionCollectable},
    {"highestScore", &PlayerData::highestScore},
    {"highScoreZPosition", &PlayerData::highScoreZPosition},
    {"level", &PlayerData::level, LEVEL},
    {"tutorialPlayed", &PlayerData::tutorialPlayed},
    {"soundEnabled", &PlayerData::soundEnabled},
    {"vibrationEnabled", &PlayerData::vibrationEnabled},
    {"ownedItems", &PlayerData::ownedItems},
    {"shownItems", &PlayerData::shownItems},
    {"selectedGloveID", &PlayerData::selectedGloveID},
    {"startScrewXp", &PlayerData::startScrewXp, COUNT},
    {"sessionScrewXp", &PlayerData::sessionScrewXp, COUNT},
    {"autoMergeCount", &PlayerData::autoMergeCount},
    {"highestDPS", &PlayerData::highestDPS},
    {"doubleHandPopupShownCount", &PlayerData::doubleHandPopupShownCount},
    {"doubleHandPopupShownLevel", &PlayerData::doubleHandPopupShownLevel},
    {"additionalGunPartsPopupShownCount", &PlayerData::additionalGunPartsPopupShownCount, COUNT},
    {"additionalGunPartsPopupShownLevel", &PlayerData::additionalGunPartsPopupShownLevel},
    {"lastFilledGloveID", &PlayerData::lastFilledGloveID},
    {"glovePopupStartLevel", &PlayerData::glovePopupStartLevel, START_LEVEL},
    {"gloveFillAmount", &PlayerData::gloveFillAmount},
    {"glovePopupShownLevel", &PlayerData::glovePopupShownLevel},
    {"glovePopupShownCount", &PlayerData::glovePopupShownCount, COUNT},
    {"skillGateStartAmount", &PlayerData::skillGateStartAmount},
    {"skillGatePopupShownLevel", &PlayerData::skillGatePopupShownLevel},
    {"skillGatePopupOwnedLevel", &PlayerData::skillGatePopupOwnedLevel},
    {"skillGatePopupShownCount", &PlayerData::skillGatePopupShownCount, COUNT},
    {"maxAchievedBodyLevel", &PlayerData::maxAchievedBodyLevel},
    {"maxAchievedScopeLevel", &PlayerData::maxAchievedScopeLevel},
    {"maxAchievedBarrelLevel", &PlayerData::maxAchievedBarrelLevel},
    {"maxAchievedMagazineLevel", &PlayerData::maxAchievedMagazineLevel},
    {"eventKey", &PlayerData::eventKey},
    {"initialZonePlacedBagIndexes", &PlayerData::initialZonePlacedBagIndexes, BAG_INDEX},
    {"gameZonePlacedBagIndexes", &PlayerData::gameZonePlacedBagIndexes, BAG_INDEX},
    {"plinkoSavedCoinAmount", &PlayerData::plinkoSavedCoinAmount, COUNT},
    {"addBagButtonClickAmount", &PlayerData::addBagButtonClickAmount, COUNT},
    {"addBagButtonClicked", &PlayerData::addBagButtonClicked},
    {"firstBagPlaced", &PlayerData::firstBagPlaced},
    {"bagsMerged", &PlayerData::bagsMerged},
    {"secondAddBagButtonClicked", &PlayerData::secondAddBagButtonClicked},
    {"plinkoSessionCollectable", &PlayerData::plinkoSessionCollectable},
};

// Tells whether a value can become a T without an error or a loss. It must pass before get is
// called, which throws on a value of the wrong type.
template <class T>
bool Fits(const json& value, Bounds bounds) {
    if constexpr (std::is_same_v<T, bool>) {
        return value.is_boolean();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value.is_string();
    } else if constexpr (std::is_arithmetic_v<T>) {
        if (!value.is_number()) return false;
        const double number = value;
        // A whole number must come through ToInt unchanged, so 3.0 is taken for an int and 2.5 is
        // not. Floats need only lie within the bounds.
        return number >= bounds.low && number <= bounds.high &&
               (std::is_same_v<T, float> || ToInt(number) == number);
    } else {
        // One bad entry refuses the whole list, and an empty list fits. Under BAG_INDEX, [0, -1,
        // 2] passes and [0, -2] does not.
        return value.is_array() && std::all_of(value.begin(), value.end(), [&](const json& entry) {
                   return Fits<typename T::value_type>(entry, bounds);
               });
    }
}

template <class T>
void ReadField(T& field, const json& value, const Field& description) {
    if (Fits<T>(value, description.bounds)) {
        field = value.get<T>();
    } else {
        Log::Warning("The saved {} cannot be {}; it takes its default", description.name, value.dump());
    }
}

} // namespace

// The first glove is owned, shown and worn from the outset. A later Load replaces these lists
// whole and does not add to them.
PlayerData::PlayerData(const std::string& firstGloveID, int startSkipAdAmount)
    : skipAdAmount(startSkipAdAmount),
      ownedItems{firstGloveID},
      shownItems{firstGloveID},
      selectedGloveID(firstGloveID) {}

// Only the record itself is tested, since its fields are looked up by name and that takes an
// object. Wrong values inside it do not count here; ReadField deals with them.
bool PlayerData::IsUsable(const std::string& key, const json& value) {
    return key != PLAYER_DATA_KEY || value.is_object();
}

// Anything but a whole number from 1 to 1e9 gives 1, the level of a new record.
int PlayerData::SavedLevel() {
    const json stored = SaveStore::Load(LEVEL_KEY);
    return Fits<int>(stored, LEVEL) ? stored.get<int>() : 1;
}

bool PlayerData::SavedTutorialPlayed() {
    return SaveStore::LoadBool(TUTORIAL_PLAYED_KEY, false);
}

void PlayerData::Load() {
    const json stored = SaveStore::Load(PLAYER_DATA_KEY);
    for (const Field& field : FIELDS) {
        // Also false for each name when the stored value is no object at all, so the record then
        // stays as it was.
        if (!stored.contains(field.name)) continue;
        // The lambda is compiled once for each type in the variant, and so picks the matching
        // ReadField.
        std::visit([&](auto member) { ReadField(this->*member, stored[field.name], field); }, field.member);
    }
}

void PlayerData::Save() const {
    json record;
    for (const Field& field : FIELDS) {
        std::visit([&](auto member) { record[field.name] = this->*member; }, field.member);
    }
    SaveStore::Values values;
    values[PLAYER_DATA_KEY] = std::move(record);
    values[LEVEL_KEY] = level;
    values[TUTORIAL_PLAYED_KEY] = tutorialPlayed;
    SaveStore::Save(values);
}

void PlayerData::KeepCatalogueItems(const std::vector<ItemVariable>& catalogue) {
    const auto isKnown = [&](const std::string& id) {
        return std::ranges::any_of(catalogue,
                                   [&](const ItemVariable& item) { return item.GetUniqueItemID() == id; });
    };
    for (const auto& [name, items] : {std::pair{"ownedItems", &ownedItems}, {"shownItems", &shownItems}}) {
        // A list no longer than the catalogue is left as it is, even if it holds a repeated or
        // unknown name.
        if (items->size() <= catalogue.size()) continue;
        std::vector<std::string> kept;
        for (const std::string& id : *items) {
            // The first mention of each known glove stays, in the old order: with A, B and C in
            // the catalogue, the list A, A, X, B becomes A, B.
            if (isKnown(id) && std::ranges::find(kept, id) == kept.end()) kept.push_back(id);
        }
        // Has to come before the move below, since it reports the sizes of both lists.
        Log::Warning("The saved {} lists {} items, more than there are; the {} that are known are kept", name,
                     items->size(), kept.size());
        *items = std::move(kept);
    }
}

bool PlayerData::IsItemOwned(const std::string& id) const {
    return std::find(ownedItems.begin(), ownedItems.end(), id) != ownedItems.end();
}

bool PlayerData::IsItemOwned(const ItemVariable& item) const {
    return IsItemOwned(item.GetUniqueItemID());
}

// Only ever rises: 120 after 150 leaves 150.
void PlayerData::UpdateDPS(float currentDPS) {
    highestDPS = std::max(highestDPS, currentDPS);
}

float PlayerData::GetSessionAndTotalCollectable() const {
    return runnerSessionCollectable + totalCollectable + plinkoSessionCollectable;
}
