/*
 * Leads the peg board from the drop of the coins to the merging of bags. Coins report their pay
 * and their end here, and the last one to be counted starts the merge after a short pause. The
 * merge fixes the earnings, turns the camera back and opens the slots for dragging. Opening the
 * bench and saving are separate later steps, and dragging is enabled only between them.
 */
#include "plinko/plinko_controller.h"

#include "core/game_controller.h"
#include "core/lists.h"
#include "core/number_text.h"
#include "core/panels/panel_manager.h"
#include "core/remote_variables.h"
#include "engine/render/camera.h"
#include "engine/widgets/text.h"
#include "plinko/bags/bag_drag_input.h"
#include "plinko/bags/plinko_bag_manager.h"
#include "plinko/plinko_coin_controller.h"
#include "plinko/plinko_end_box_controller.h"
#include "plinko/screen/plinko_panel.h"
#include "plinko/upgrade_box_controller.h"
#include "services/event_controller.h"
#include "services/tessik.h"

namespace {

constexpr int SHOWN_CAMERA_PRIORITY = 25;
// The board faces away from the run's sun.
constexpr Vec3 SUN_ON_BOARD{50, 220, 0};
constexpr float SUN_TURN_SECONDS = 0.01f;
constexpr float SECONDS_AFTER_LAST_COIN = 2;
constexpr float MONEY_TEXT_RISE = 2, MONEY_TEXT_SECONDS = 0.25f;

// The old camera is lowered as well, so the two never share the high priority.
void SwitchCamera(VirtualCamera& from, VirtualCamera& to) {
    from.priority = 0;
    to.priority = SHOWN_CAMERA_PRIORITY;
}

// In floats, 1.5 times an income of 1.2 is 1.8000001.
float WithoutFloatNoise(float amount) {
    constexpr double PRECISION = 1e4;
    // 1.8000001 times 10000 rounds to 18000, which gives 1.8 again. Working in double keeps the
    // scaling from adding noise of its own.
    return static_cast<float>(std::round(amount * PRECISION) / PRECISION);
}

float BagEarning(int bagIndex) {
    const std::vector<float>& amounts = RemoteVariables::plinko_bag_earning_amounts;
    // With 8 amounts, indexes 0 to 7 have their own. Index 8 reports the gap but still goes on to
    // get an amount, so the coin is paid.
    if (bagIndex >= CountOf(amounts)) {
        EventController::SendCustomErrorEvent(
            "plinko_bag_earning_amount array is smaller than number of bags");
    }
    return EntryOrLast(amounts, bagIndex);
}

} // namespace

void PlinkoController::StartPlinko(const std::vector<Ref<PlinkoCoinController>>& enteredCollectables) {
    bags->SetGameZoneBagPlacementAreas();
    bags->SetCreateBagButton();
    // Set before the drop starts, since CoinInteracted compares its count with this number.
    collectedObjectCount = CountOf(enteredCollectables);
    Animate(directionalLight).RotateLocal(SUN_ON_BOARD).Over(SUN_TURN_SECONDS);

    PanelManager::ShowPanel<PlinkoPanel>(true, true);
    PanelManager::GetPanel<PlinkoPanel>()->SetPanel();
    // Without coins no last one would ever be counted, so the merge has to be started directly.
    if (enteredCollectables.empty()) {
        StartMerge();
    } else {
        StartDrop();
    }
}

void PlinkoController::StartDrop() {
    SwitchCamera(*mergeCamera, *plinkoWatchCamera);
    upgradeBox->Uncover();
    endBox->StartPlinko2D();
}

void PlinkoController::MoneyEarned(EarningType type, Vec3 position, int bagIndex) {
    const float pay = type == EarningType::EnterBag
                          ? BagEarning(bagIndex)
                          : RemoteVariables::plinko_destroyed_collectable_earning_amount;
    // A bag amount of 1.5 at an income of 1.2 pays 1.8.
    const float amount = pay * GameController::instance->GetIncome();
    ShowMoneyText(amount, position);
    earnedCoinAmount += amount;
}

void PlinkoController::ShowMoneyText(float amount, Vec3 position) {
    const Ref<Object> label =
        Object::Instantiate(moneyText, {.position = position, .rotation = FromEuler({0, 180, 0})});
    label->Get<Text>()->text = "$" + ShortestText(WithoutFloatNoise(amount));
    // The label is captured by value, so the callback still has it after this method has returned.
    Animate(label).MoveY(position.y + MONEY_TEXT_RISE).Over(MONEY_TEXT_SECONDS).Then([label] {
        label->Destroy();
    });
}

void PlinkoController::CoinInteracted(PlinkoCoinController& coin) {
    // A coin can be reported more than once; only its first report counts, or the merge would
    // start while others are still falling.
    if (!coin.MarkCounted()) return;
    TessikSDK::Tessik::VibrateSoft();
    // Equality is met by one coin only, so one merge is scheduled. With 5 coins the fifth starts
    // the 2 second wait.
    if (++interactedCoinCount == collectedObjectCount)
        After(SECONDS_AFTER_LAST_COIN, [this] { StartMerge(); });
}

void PlinkoController::StartMerge() {
    // With a minimum of 10, earnings of 3 become 10, and so do those of a drop without coins. The
    // record and the panel below both get the raised amount.
    earnedCoinAmount =
        std::max(earnedCoinAmount, static_cast<float>(RemoteVariables::plinko_min_earning_amount));
    Record().plinkoSessionCollectable = earnedCoinAmount;
    PanelManager::GetPanel<PlinkoPanel>()->ShowEarnedAmount(earnedCoinAmount);
    SwitchCamera(*plinkoWatchCamera, *mergeCamera);
    upgradeBox->Cover();
    // Tells the coins' time limit to leave the remaining ones alone.
    isMergeStarted = true;
    bags->LetBoardTakeDrops();
}

void PlinkoController::OpenBench() {
    bags->SetInitialBagPlacementAreas();
    bags->SetCreateBagButton();
    // No sooner: a bag put on the bench before this would be lost under the restored ones.
    bagInput->SetEnabled(true);
}

// Dragging stops first so that the layout cannot change any more. SaveLayout comes last because it
// also saves the record, including the carried amount set just before it.
void PlinkoController::CheckAndSaveData() {
    bagInput->SetEnabled(false);
    Record().plinkoSavedCoinAmount = upgradeBox->AmountToCarryOver();
    bags->SaveLayout();
}
