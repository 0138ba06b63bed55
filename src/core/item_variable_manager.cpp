/*
 * Checks the catalogue at start, overwrites the gloves' bonuses with the remote tuning values, and
 * then answers lookups by id and by position. The lookups return pointers and references into the
 * `gloves` vector itself, so resizing it leaves them dangling. The worn glove comes from the
 * player's record, and the search for the next one to win starts there.
 */
#include "core/item_variable_manager.h"

#include "core/game_controller.h"
#include "core/lists.h"
#include "core/remote_variables.h"
#include "engine/platform/log.h"

namespace {

void CheckIDs(const std::vector<ItemVariable>& items) {
    const auto hasBlank = [](const ItemVariable& item) {
        return item.GetUniqueItemID().find(' ') != std::string::npos;
    };
    if (std::any_of(items.begin(), items.end(), hasBlank))
        Log::Error("ITEM NAME CAN NOT CONTAIN BLANK CHARACTER");
}

} // namespace

void ItemVariableManager::OnStart() {
    CheckIDs(gloves);
    CheckIDs(screwDrivers);
    ApplyRemoteBonuses();
}

void ItemVariableManager::ApplyRemoteBonuses() {
    const auto& powers = RemoteVariables::glove_additional_screw_powers;
    const auto& rates = RemoteVariables::glove_additional_screw_rates;
    const auto& incomes = RemoteVariables::glove_additional_incomes;
    // All or nothing: with 5 gloves and lists of 5, 5 and 4 entries, every glove keeps the values
    // it had. Surplus entries are ignored.
    if (std::min({powers.size(), rates.size(), incomes.size()}) < gloves.size()) return;

    const auto& shown = RemoteVariables::glove_popup_shown_stats;
    for (size_t i = 0; i < gloves.size(); ++i) {
        // A stat whose flag is off or missing becomes 0 in the glove itself, not just where it is
        // displayed.
        gloves[i].AdditionalScrewPower = FlagAt(shown, 0) ? powers[i] : 0;
        gloves[i].AdditionalScrewRate = FlagAt(shown, 1) ? rates[i] : 0;
        gloves[i].AdditionalIncome = FlagAt(shown, 2) ? incomes[i] : 0;
    }
}

const ItemVariable* ItemVariableManager::FindGlove(const std::string& id) const {
    for (const ItemVariable& glove : gloves) {
        if (glove.GetUniqueItemID() == id) return &glove;
    }
    return nullptr;
}

const ItemVariable* ItemVariableManager::GetGloveFromID(const std::string& id) const {
    const ItemVariable* glove = FindGlove(id);
    if (!glove) Log::Error("Possible Error No Such Glove Found: {}", id);
    return glove;
}

int ItemVariableManager::FindIndexOfGlove(const ItemVariable* glove) const {
    for (int i = 0; i < CountOf(gloves); ++i) {
        // Compares addresses, so a copy of a glove is not found.
        if (&gloves[i] == glove) return i;
    }
    return -1;
}

const ItemVariable& ItemVariableManager::GetWornGlove() const {
    // A glove of another build of the game: the first one takes its place.
    const ItemVariable* worn = GetGloveFromID(Record().selectedGloveID);
    // The fallback needs at least one glove in the catalogue.
    return worn ? *worn : gloves.front();
}

const ItemVariable* ItemVariableManager::GetNextGloveItemVariable() const {
    for (int i = FindIndexOfGlove(&GetWornGlove()); i < CountOf(gloves); ++i) {
        if (!Record().IsItemOwned(gloves[i])) return &gloves[i];
    }
    return nullptr;
}
