#pragma once

#include <vector>

#include "engine/scene/object.h"

class BagPlacementAreaController;
class PlinkoBagController;

// Keeps the two rows of bags: the board, whose slots catch coins and open as the player's level rises,
// and the bench, where bought bags arrive. It restores both from the record and saves every change.
class PlinkoBagManager : public Component {
public:
    using Row = std::vector<Ref<BagPlacementAreaController>>;

    // In the record's layout.
    static constexpr int NO_BAG = -1;

    // The board and the bench.
    Row gameZoneBagPlacementAreas, initialBagPlacementAreas;
    Template plinkoBag;

    static float CalculatePrice(int bagsBought);
    // Both in slot order.
    static Ref<BagPlacementAreaController> FirstFreeSlot(const Row& row);
    static std::vector<Ref<PlinkoBagController>> BagsIn(const Row& row);

    // For the drop: only slots with a bag stop coins.
    void SetGameZoneBagPlacementAreas();
    // For dragging: every slot can be found under the finger.
    void LetBoardTakeDrops();
    void SetInitialBagPlacementAreas();
    void SetCreateBagButton();

    void BagMovedTo(Ref<BagPlacementAreaController> slot);
    void BagsMerged();
    void SaveLayout() const;

private:
    void OnStart() override;

    void CreateNewBagButtonClicked(float price);
    Ref<PlinkoBagController> InstantiateBagForStart(Ref<BagPlacementAreaController> slot, int level);
    void WriteLayout() const;
};
