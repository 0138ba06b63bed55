/*
 * Carries coins down the pipes and fills the upgrade meter with them. MoveObjectAlongPipe starts a
 * chain of RideLeg calls; after the last leg the coin is booked by SaveForGunUpgrade and then
 * reported to PlinkoController. Two sums are kept apart: boxCoinAmount counts arrivals against the
 * box's capacity, while savedCoinAmount starts from the saved record and drives the meter.
 */
#include "plinko/upgrade_box_controller.h"

#include "core/game_controller.h"
#include "core/remote_variables.h"
#include "core/tessik_extensions.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "plinko/plinko_coin_controller.h"
#include "plinko/plinko_controller.h"

namespace {

constexpr int PIPE_LEGS = 3;
constexpr float PIPE_MOVEMENT_SECONDS = 1.5f, PIPE_END_FORCE = 500;
constexpr float BOUNCE_SECONDS = 0.2f, BOUNCE_SWELL = 1.1f;
// What a coin adds to the meter in the first levels.
constexpr float BOOSTED_COIN_WORTH = 20;

float RequiredAmount() {
    return static_cast<float>(RemoteVariables::plinko_bottom_box_required_ball);
}

} // namespace

void UpgradeBoxController::SetUpgradeBox() {
    savedCoinAmount = Record().plinkoSavedCoinAmount;
    SetUpgradeBoxText();
}

void UpgradeBoxController::Uncover() {
    TX_Hide(upgradeBoxInside);
}

void UpgradeBoxController::Cover() {
    TX_Show(upgradeBoxInside);
    TX_Hide(upgradeBoxPercentageText->GetObject());
    TX_Hide(upgradeBoxNextWeaponText->GetObject());
    TX_Hide(upgradeBoxWeapon);
}

void UpgradeBoxController::MoveObjectAlongPipe(Ref<PlinkoCoinController> coin, const Object& pipe) {
    // Whatever is not the left pipe's collider is treated as the right pipe.
    RideLeg(coin, &pipe == leftPipeCollider.Get(), 0);
}

// Calls itself when a leg's animation ends: legs 0, 1 and 2 take 0.5 seconds each, whatever their
// length, and leg 3 means arrival. Both waypoint lists therefore need at least three entries.
void UpgradeBoxController::RideLeg(Ref<PlinkoCoinController> coin, bool isLeftPipe, int leg) {
    if (leg == PIPE_LEGS) {
        SaveForGunUpgrade(*coin, {isLeftPipe ? PIPE_END_FORCE : -PIPE_END_FORCE, 0});
        // Reported after the booking, because counting the last coin ends the drop, and its worth
        // must be in the meter by then.
        PlinkoController::instance->CoinInteracted(*coin);
        return;
    }
    const Ref<Object> waypoint = (isLeftPipe ? leftPipePositions : rightPipePositions).at(leg);
    Animate(coin->GetObject())
        .Move(waypoint->Position())
        .Over(PIPE_MOVEMENT_SECONDS / PIPE_LEGS)
        .Eased(Ease::Linear)
        .Then([=, this] { RideLeg(coin, isLeftPipe, leg + 1); });
}

void UpgradeBoxController::SaveForGunUpgrade(PlinkoCoinController& coin, Vec2 force) {
    TX_Bounce(upgradeBoxWeapon, Vec3{WEAPON_SCALE}, BOUNCE_SECONDS, BOUNCE_SWELL);
    // The count rises before the test, so the 70th coin stays and the 71st is destroyed.
    if (++boxCoinAmount > CAPACITY) {
        coin.GetObject().Destroy();
    } else {
        coin.LeavePipe(force);
    }
    // Coins beyond the capacity add to the meter too. Five coins are worth 100 in the boosted
    // levels and 5 later.
    savedCoinAmount +=
        Record().level < RemoteVariables::plinko_boost_saved_coin_level ? BOOSTED_COIN_WORTH : 1;
    SetUpgradeBoxText();
}

void UpgradeBoxController::SetUpgradeBoxText() {
    // Held at 1 once the meter is full, however many coins follow. With 30 saved of 120 required
    // the share is 0.25, which gives 25 for the text. A requirement of 0 counts as full and is
    // never divided by.
    const float share = IsGunUpgraded() ? 1 : savedCoinAmount / RequiredAmount();
    upgradeBoxPercentageText->text = "%" + TX_ConvertNumberToString(share * 100);
    meterFill->fillAmount = share;
}

bool UpgradeBoxController::IsGunUpgraded() const {
    return savedCoinAmount >= RequiredAmount();
}
