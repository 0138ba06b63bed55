// The merge stop from its opening to the fight, and its counts.

#include "workshop/merge/merge_zone_controller.h"

#include <cmath>

#include "core/game_controller.h"
#include "core/lists.h"
#include "core/panels/panel_manager.h"
#include "core/remote_variables.h"
#include "engine/render/camera.h"
#include "engine/scene/game_time.h"
#include "runner/player_controller.h"
#include "services/event_controller.h"
#include "services/tessik.h"
#include "ui/popups/additional_gun_parts_popup.h"
#include "ui/popups/popup_manager.h"
#include "workshop/merge/auto_merge_controller.h"
#include "workshop/merge/band_controller.h"
#include "workshop/merge/gun_slot_controller.h"
#include "workshop/merge/merge_panel_controller.h"
#include "workshop/merge/part_models.h"

namespace {

constexpr int LIVE_CAMERA_PRIORITY = 100;
// Indexed by the value of MergeItemType, so the order must follow that enum.
constexpr std::array PART_NAMES{"body", "scope", "barrel", "magazine"};

} // namespace

void MergeZoneController::OnEnable() {
    // Parts thrown by CreateAutoMergeItem enter their slots without a new calculation, so the
    // damage is brought up to date when the auto merge ends.
    AutoMergeController::OnAutoMergeCompleted.SubscribeWhileEnabled(this, &MergeZoneController::CalculateDPS);
}

void MergeZoneController::SetMergeZone(int scopeCnt, int bodyCnt, int barrelCnt, int magCnt,
                                       int bandObjectCount, int fixedSlotLevel) {
    mergeStartTime = Time::RealNow();
    scopeCount = scopeCnt;
    bodyCount = bodyCnt;
    barrelCount = barrelCnt;
    magCount = magCnt;
    // Reset before the panel reads it below, so the stop opens with the fight button locked until
    // a gun deals damage.
    GameController::instance->currentDPS = 0;
    movingBand->SetBand(bandObjectCount, fixedSlotLevel);
    UpgradeCamera->priority = LIVE_CAMERA_PRIORITY;

    PanelManager::ShowPanel<MergePanelController>(true, true);
    MergePanel().SetDPS(GameController::instance->currentDPS);
    MergePanel().SetMergePanel(false);
    ShowMergePopup();
}

void MergeZoneController::ShowMergePopup() {
    const std::vector<int>& levels = RemoteVariables::additional_gun_parts_popup_shown_levels;
    const int level = Record().level;
    // The tutorial's hints would lie on top of the popup, and leave it open under the fight button.
    if (!Record().tutorialPlayed || levels.empty()) return;
    // The first entry is included and the maximum is not: with a first level of 5 and a maximum of
    // 20, levels 5 to 19 pass. The test for an empty list above has to come before front().
    if (level < levels.front() || level >= RemoteVariables::additional_gun_parts_popup_max_level) return;
    if (!PopupManager::instance->IsPopupShown(levels)) return;
    EventController::SendPopupOfferOfferedEvent(AdditionalGunPartsPopup::POPUP_TYPE);
    PanelManager::ShowPanel<AdditionalGunPartsPopup>(true, false);
}

void MergeZoneController::StartShootingPhase() {
    GameController& game = *GameController::instance;
    // The record takes in the final damage before the save, so that it is part of what is saved.
    Record().UpdateDPS(game.currentDPS);
    game.SaveData();
    PanelManager::ShowLastPanelOnHistory();
    HandOverGuns();
    // The time is cut to whole seconds: a stay of 12.7 seconds is sent as 12.
    EventController::SendMergeZoneEvent(static_cast<float>(std::trunc(Time::RealNow() - mergeStartTime)),
                                        game.currentDPS);
    game.StartShootingPhase();
    UpgradeCamera->priority = 0;
}

void MergeZoneController::HandOverGuns() {
    int index = 0;
    for (Ref<GunSlotController> slot : movingBand->GetActiveGunSlots()) {
        // Empty slots use up no index. If the first and third slots hold guns, these get indices 0
        // and 1, and 2 and 3.
        if (slot->PlacedObjects().empty()) continue;
        // One for each hand.
        const CustomGun gun = slot->ToCustomGun();
        GameController::instance->playerController->ActivateGun(gun, index++);
        GameController::instance->playerController->ActivateGun(gun, index++);
    }
}

int MergeZoneController::PartCount(MergeItemType type) const {
    return OfPartType(type, bodyCount, scopeCount, barrelCount, magCount);
}

void MergeZoneController::IncrementPartCounts(int partCount) {
    for (int* count : {&scopeCount, &bodyCount, &barrelCount, &magCount}) *count += partCount;
}

void MergeZoneController::DecreaseObjectCount(MergeItemType itemType, int level) {
    ChangeCount(itemType, -UnitsOfLevel(level));
}

// A part goes back as the level 0 parts it was merged from: one of level 2 adds 4 to its count.
void MergeZoneController::ReturnObject(MergeItemType itemType, int itemLevel) {
    ChangeCount(itemType, UnitsOfLevel(itemLevel));
}

void MergeZoneController::ChangeCount(MergeItemType type, int units) {
    // OfPartType hands back the chosen field itself, so the addition changes the count and not a
    // copy.
    OfPartType(type, bodyCount, scopeCount, barrelCount, magCount) += units;
    MergePanel().SetMergePanel(false);
}

void MergeZoneController::SetAchievedItemLevel(MergeItemType type, int level) {
    PlayerData& record = Record();
    int& best = OfPartType(type, record.maxAchievedBodyLevel, record.maxAchievedScopeLevel,
                           record.maxAchievedBarrelLevel, record.maxAchievedMagazineLevel);
    // Equal levels stop here too, so the message appears once for each new best of a type. The
    // reference points into the player's record, which the assignment below updates.
    if (best >= level) return;
    best = level;
    const std::string name = PART_NAMES.at(static_cast<size_t>(type));
    MergePanel().ShowNewLevelUnlockedTest("New " + name + " level unlocked!");
    TessikSDK::Tessik::VibrateSoft();
}

Color MergeZoneController::GetButtonColor(int itemLevel) const {
    return EntryOrLast(additionalGunPartColors, itemLevel);
}

// Two guns with power 10 and 20 and fire rates 2 and 3 count as power 30 at rate 3. If the shoot
// time then comes to 1.5, the damage per second is 20. The result is kept in the game controller,
// where StartShootingPhase and CheckFightButton read it.
void MergeZoneController::CalculateDPS() {
    // Every gun adds its power, but all fire together, at the best rate and range among them.
    GunStats all;
    for (Ref<GunSlotController> slot : movingBand->GetActiveGunSlots()) {
        const GunStats gun = slot->CalculatePlacedObjectValues();
        all.power += gun.power;
        all.fireRate = std::max(all.fireRate, gun.fireRate);
        all.range = std::max(all.range, gun.range);
    }
    GameController& game = *GameController::instance;
    game.SetMergeFieldStats(all.range, all.fireRate);
    game.currentDPS = all.power / game.CalculateShootTime();
    MergePanel().SetDPS(game.currentDPS);
}

void MergeZoneController::CheckFightButton() {
    const bool hasGun = GameController::instance->currentDPS > 0;
    // Without a gun the button is locked at any time. With one, it is left alone while an auto
    // merge runs, as the end of the merge settles it.
    if (!IsAutoMergeRunning() || !hasGun) MergePanel().SetFightButton(hasGun);
}

bool MergeZoneController::IsAutoMergeRunning() const {
    return GetObject().Get<AutoMergeController>()->IsRunning();
}
