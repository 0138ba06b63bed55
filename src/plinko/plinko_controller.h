#pragma once

#include <vector>

#include "core/singleton.h"
#include "engine/scene/object.h"

class BagDragInput;
class PlinkoBagManager;
class PlinkoCoinController;
class PlinkoEndBoxController;
class UpgradeBoxController;
class VirtualCamera;

// The hub of the peg board at the end of a level. It starts the drop, books what each coin earns,
// and when the last one is counted moves on to the bags, which the player arranges for the next drop.
class PlinkoController : public Singleton<PlinkoController> {
public:
    enum class EarningType { Destroyer, EnterBag };

    Ref<VirtualCamera> plinkoWatchCamera, mergeCamera;
    Ref<Object> directionalLight;
    // Its object carries a text.
    Template moneyText;
    Ref<PlinkoEndBoxController> endBox;
    Ref<UpgradeBoxController> upgradeBox;
    Ref<PlinkoBagManager> bags;
    Ref<BagDragInput> bagInput;

    void StartPlinko(const std::vector<Ref<PlinkoCoinController>>& enteredCollectables);
    void MoneyEarned(EarningType type, Vec3 position, int bagIndex);
    // A coin counts once, however often it is reported.
    void CoinInteracted(PlinkoCoinController& coin);
    // Brings the bench's bags back and lets the player drag.
    void OpenBench();
    // Ends the dragging and saves the bags and the upgrade box's meter.
    void CheckAndSaveData();

    bool IsMergeStarted() const { return isMergeStarted; }
    int InteractedCoinCount() const { return interactedCoinCount; }
    float EarnedCoinAmount() const { return earnedCoinAmount; }

private:
    void StartDrop();
    void StartMerge();
    void ShowMoneyText(float amount, Vec3 position);

    bool isMergeStarted = false;
    int collectedObjectCount = 0, interactedCoinCount = 0;
    float earnedCoinAmount = 0;
};
