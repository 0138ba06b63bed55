/*
 * Writes the bank plus the run's money into the counter, from the record when it is enabled or
 * set, and from the event's values in between.
 */
#include "ui/counters/collectable_counter_controller.h"

#include "core/game_controller.h"
#include "core/tessik_extensions.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

void CollectableCounterController::OnEnable() {
    GameController::OnCollectableChanged.SubscribeWhileEnabled(
        this, &CollectableCounterController::SetCollectableText);
    // Catches up with changes made while the counter was disabled and not subscribed.
    ShowRecord();
}

void CollectableCounterController::Set() {
    GetObject().SetActive(true);
    ShowRecord();
    // Listeners added before Set are lost.
    GetObject().Get<Button>()->onClick.Clear();
}

void CollectableCounterController::SetCollectableText(float banked, float runMoney) {
    amountText->text = TX_ConvertNumberToString(banked + runMoney);
}

void CollectableCounterController::ShowRecord() {
    SetCollectableText(Record().totalCollectable, Record().runnerSessionCollectable);
}
