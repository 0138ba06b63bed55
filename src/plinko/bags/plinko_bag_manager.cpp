/*
 * Moves bags between the saved record and the scene, and sells new ones. The record holds one
 * number per slot, a bag's level index or NO_BAG, and its lists are fitted to the rows at the
 * start so that both can be walked with one index. Restoring reads these lists, and later moves,
 * merges and purchases write them back from what the slots hold. Writing the layout changes only
 * the record in memory; saving is a separate step.
 */
#include "plinko/bags/plinko_bag_manager.h"

#include <algorithm>

#include "core/game_controller.h"
#include "core/lists.h"
#include "core/number_text.h"
#include "core/panels/panel_manager.h"
#include "core/remote_variables.h"
#include "engine/physics/physics_2d.h"
#include "engine/platform/log.h"
#include "plinko/bags/bag_placement_area_controller.h"
#include "plinko/bags/plinko_bag_controller.h"
#include "plinko/screen/bag_tutorials.h"
#include "plinko/screen/plinko_panel.h"
#include "services/audio_manager.h"
#include "services/event_controller.h"

namespace {

using Row = PlinkoBagManager::Row;

// True if it did not fit. Places beyond the row would never be read, and would slow every save.
bool FitLayout(std::vector<int>& layout, const Row& row, const char* name) {
    // For 5 slots, a saved list of 3 gains two NO_BAG entries, and one of 7 is cut to its first 5
    // with a warning.
    if (layout.size() == row.size()) return false;
    if (layout.size() > row.size())
        Log::Warning("The saved {} has {} places for {} slots; the first {} are kept", name, layout.size(),
                     row.size(), row.size());
    layout.resize(row.size(), PlinkoBagManager::NO_BAG);
    return true;
}

// A bag that was saved on a slot that is now locked waits there until the slot opens again.
void WriteRow(std::vector<int>& layout, const Row& row) {
    // Relies on FitLayout having made the list as long as the row.
    for (int i = 0; i < CountOf(row); ++i) {
        const Ref<PlinkoBagController> bag = row[i]->AllocatedBag();
        if (row[i]->IsUnlocked()) layout[i] = bag ? bag->CurrentBagIndex() : PlinkoBagManager::NO_BAG;
    }
}

// The drop's earnings are in the bank by the time that a bag can be bought.
float SpendableMoney() {
    return Record().totalCollectable + Record().runnerSessionCollectable;
}

} // namespace

void PlinkoBagManager::OnStart() {
    // Both calls are made before the test, because putting them straight into the || would skip
    // the second whenever the first returned true.
    const bool boardChanged =
        FitLayout(Record().gameZonePlacedBagIndexes, gameZoneBagPlacementAreas, "gameZonePlacedBagIndexes");
    const bool benchChanged = FitLayout(Record().initialZonePlacedBagIndexes, initialBagPlacementAreas,
                                        "initialZonePlacedBagIndexes");
    if (boardChanged || benchChanged) GameController::instance->SaveData();
}

// With 5 listed prices, the purchase after 4 bags takes the last entry; after 5 bags the price is
// continued past the end from step 0, and after 7 from step 2.
float PlinkoBagManager::CalculatePrice(int bagsBought) {
    const std::vector<int>& prices = RemoteVariables::add_bag_button_prices;
    if (bagsBought < CountOf(prices)) return static_cast<float>(EntryOrLast(prices, bagsBought));
    return ContinuedPastEnd(prices, bagsBought - CountOf(prices));
}

Ref<BagPlacementAreaController> PlinkoBagManager::FirstFreeSlot(const Row& row) {
    for (const Ref<BagPlacementAreaController> slot : row) {
        if (slot->IsFree()) return slot;
    }
    return nullptr;
}

std::vector<Ref<PlinkoBagController>> PlinkoBagManager::BagsIn(const Row& row) {
    std::vector<Ref<PlinkoBagController>> bags;
    for (const Ref<BagPlacementAreaController> slot : row) {
        if (slot->IsAllocated()) bags.push_back(slot->AllocatedBag());
    }
    return bags;
}

// Expects empty slots, as it creates a bag for each saved one without looking for a bag already
// there. A saved bag on a locked slot is not created, only left in the record.
void PlinkoBagManager::SetGameZoneBagPlacementAreas() {
    for (int i = 0; i < CountOf(gameZoneBagPlacementAreas); ++i) {
        const Ref<BagPlacementAreaController> slot = gameZoneBagPlacementAreas[i];
        const int unlockLevel = EntryOrLast(RemoteVariables::plinko_bag_placement_area_unlock_levels, i);
        const int bagLevel = Record().gameZonePlacedBagIndexes[i];
        // The comparison is strict: a slot with unlock level 3 is still locked at level 3 and
        // opens at level 4.
        if (unlockLevel < Record().level) {
            slot->UnlockArea();
            if (bagLevel > NO_BAG) InstantiateBagForStart(slot, bagLevel);
        } else {
            slot->LockArea(unlockLevel);
        }
        // Has to be last, since unlocking, locking and allocating each set the collider
        // themselves.
        slot->collider->SetEnabled(slot->IsAllocated());
    }
}

void PlinkoBagManager::LetBoardTakeDrops() {
    // Locked slots are included, so a drop on one is recognised and the bag is sent home.
    for (const Ref<BagPlacementAreaController> slot : gameZoneBagPlacementAreas)
        slot->collider->SetEnabled(true);
}

// Like the board's version, it must run on empty slots, or bags would be doubled.
void PlinkoBagManager::SetInitialBagPlacementAreas() {
    for (int i = 0; i < CountOf(initialBagPlacementAreas); ++i) {
        const int bagLevel = Record().initialZonePlacedBagIndexes[i];
        if (bagLevel > NO_BAG) InstantiateBagForStart(initialBagPlacementAreas[i], bagLevel);
    }
}

Ref<PlinkoBagController> PlinkoBagManager::InstantiateBagForStart(Ref<BagPlacementAreaController> slot,
                                                                  int level) {
    const auto bag = Object::Instantiate(plinkoBag)->Get<PlinkoBagController>();
    // Allocates the slot, which refreshes the buy button for every bag created here.
    bag->Set(slot, level);
    return bag;
}

void PlinkoBagManager::SetCreateBagButton() {
    const float price = CalculatePrice(Record().addBagButtonClickAmount);
    // Money equal to the price is enough, but a full bench blocks the purchase whatever the money.
    const bool canBuy = FirstFreeSlot(initialBagPlacementAreas) && price <= SpendableMoney();
    PanelManager::GetPanel<PlinkoPanel>()->SetCreateBagButton(
        [this, price] { CreateNewBagButtonClicked(price); }, canBuy, price);
}

void PlinkoBagManager::CreateNewBagButtonClicked(float price) {
    AudioManager::instance->Play("CreateItem");
    PlayerData& record = Record();
    // Counted before the bag is created, because creating it refreshes the button and the next
    // price comes from this count.
    ++record.addBagButtonClickAmount;
    const Ref<PlinkoBagController> bag = InstantiateBagForStart(FirstFreeSlot(initialBagPlacementAreas), 0);
    const bool isFirst = !std::exchange(record.addBagButtonClicked, true);
    // The first purchase leaves the second flag alone. The second finds the first flag set and
    // this one clear, so isSecond is true; from the third on both are set.
    const bool isSecond = !isFirst && !std::exchange(record.secondAddBagButtonClicked, true);
    // Paying saves the record, which must hold the bag by then.
    WriteLayout();
    GameController::instance->SetCollectable(-price, true);

    EventController::SendTransactionEvent(TransactionTypes::Money, "new_bag_button", WholeAmount(price),
                                          WholeAmount(SpendableMoney()));
    EventController::SendCustomEvent("new_bag_created");
    if (isSecond) PanelManager::GetPanel<PlinkoPanel>()->tutorials->SecondBagBought(bag);
    // The refresh made while the bag was created came before the payment, so the button is set
    // again with the money that is left.
    SetCreateBagButton();
}

void PlinkoBagManager::BagMovedTo(Ref<BagPlacementAreaController> slot) {
    // A move to the bench does not count as placing a bag. The flag is set before the save so that
    // it is part of it.
    if (std::ranges::count(gameZoneBagPlacementAreas, slot) > 0) Record().firstBagPlaced = true;
    SaveLayout();
}

void PlinkoBagManager::BagsMerged() {
    Record().bagsMerged = true;
    SaveLayout();
}

void PlinkoBagManager::SaveLayout() const {
    WriteLayout();
    GameController::instance->SaveData();
}

// Does not save by itself, which lets a purchase write the layout and leave the saving to the
// payment.
void PlinkoBagManager::WriteLayout() const {
    WriteRow(Record().initialZonePlacedBagIndexes, initialBagPlacementAreas);
    WriteRow(Record().gameZonePlacedBagIndexes, gameZoneBagPlacementAreas);
}
