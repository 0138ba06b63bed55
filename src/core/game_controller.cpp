// The game controller's start-up, its way through a level, and the offers.

#include "core/game_controller.h"

#include "core/item_variable_manager.h"
#include "core/level_manager.h"
#include "core/panels/panel_manager.h"
#include "core/remote_variables.h"
#include "engine/audio/audio_device.h"
#include "engine/platform/haptics.h"
#include "engine/scene/scene.h"
#include "engine/storage/save_store.h"
#include "engine/widgets/text.h"
#include "plinko/plinko_end_box_controller.h"
#include "plinko/plinko_side_band_controller.h"
#include "runner/player_controller.h"
#include "services/audio_manager.h"
#include "services/event_controller.h"
#include "ui/game_over_panel.h"
#include "ui/game_play_panel.h"
#include "ui/level_completed/level_completed_panel.h"
#include "ui/popups/glove_popup.h"
#include "ui/popups/skill_gate_popup.h"
#include "workshop/merge/band_controller.h"
#include "workshop/merge/merge_zone_controller.h"
#include "workshop/take_apart/side_band_controller.h"

namespace {

// The tutorial is a short level: it starts further on, and its end stands closer.
constexpr float TUTORIAL_START_PERCENT = 0.05f;
constexpr Vec3 TUTORIAL_PLINKO_SECTION{0, -26.03f, 310};
constexpr Vec3 TUTORIAL_PLINKO_ROAD{0, -0.01f, 22};
constexpr Vec3 TUTORIAL_PLINKO_SIDE_BAND{-4.2f, -0.01f, 31};

// What the merge stop opens with.
constexpr int FREE_BODIES = 1, EMPTY_SLOTS = 2;
constexpr int TUTORIAL_BODIES = 2, TUTORIAL_SLOTS = 1;

constexpr float NO_ADS_FADE_SECONDS = 0.75f;

} // namespace

// The record has to be loaded before the listener's volume is set from it. Both ways to ask for a
// restart, from play and from the game over panel, end in RestartGame.
void GameController::OnCreate() {
    Singleton::OnCreate();
    GamePlayPanel::OnLevelRestart.Subscribe(this, &GameController::RestartGame);
    GameOverPanel::OnRestartButtonPressed.Subscribe(this, &GameController::RestartGame);
    Haptics::Current().Initialize();
    EventController::CheckNimbral();
    LoadRecord();
    playerController->ActivateDoubleHand();
    AudioDevice::SetListenerVolume(playerData.soundEnabled ? 1 : 0);
}

void GameController::OnStart() {
    // Of the gloves, only the next to be won can show in this level.
    if (const ItemVariable* next = itemVariableManager->GetNextGloveItemVariable()) {
        next->ItemImage.Want();
        next->ItemOutlineImage.Want();
    }
    isDoubleHandActivated = true;
    if (!playerData.tutorialPlayed) BringLevelEndCloser();
}

void GameController::LoadRecord() {
    // Starting from a fresh record gives the fields that the save lacks their defaults. The
    // catalogue must hold at least one glove, since front is undefined on an empty list.
    playerData = {itemVariableManager->gloves.front().GetUniqueItemID(),
                  RemoteVariables::game_start_skip_ads_amount};
    playerData.Load();
    playerData.KeepCatalogueItems(itemVariableManager->gloves);
    // What an unfinished level had earned is dropped here, so leaving in the middle of one is the
    // same as restarting it.
    ClearLevelEarnings();
    playerData.skillGatePopupShownLevel = 0;
    playerData.doubleHandPopupShownLevel = 0;
    playerData.eventKey.clear();
    // Writes back the trimmed and cleared record, so that the store agrees with the live one from
    // the start.
    SaveData();
    SaveStore::KeepGoodCopy();
}

// The experience returns to the level's starting point, not to zero: a level that began at 40 and
// reached 65 goes back to 40. Run money that is to be kept must be banked before this call.
void GameController::ClearLevelEarnings() {
    playerData.runnerSessionCollectable = 0;
    playerData.plinkoSessionCollectable = 0;
    playerData.sessionScrewXp = playerData.startScrewXp;
}

void GameController::BringLevelEndCloser() {
    playerController->SetPlayerStartPosition(TUTORIAL_START_PERCENT);
    plinkoSection->SetLocalPosition(TUTORIAL_PLINKO_SECTION);
    plinkoRoad->SetLocalPosition(TUTORIAL_PLINKO_ROAD);
    plinkoSideBand->SetLocalPosition(TUTORIAL_PLINKO_SIDE_BAND);
}

void GameController::GunPartCollected(GateGunPartType type, int count, Ref<Object> part,
                                      std::optional<Vec3> position) {
    // Kept so that UnloadCurrentLevel can destroy the part. The list grows by one object per call,
    // while the counts below grow by `count`.
    collectedGunParts.push_back(part);
    screwPartSideBand->Get<SideBandController>()->GunPartCollected(part, position);
    switch (type) {
        case GateGunPartType::Body: collectedBodyCount += count; break;
        case GateGunPartType::Scope: collectedScopeCount += count; break;
        case GateGunPartType::Barrel: collectedBarrelCount += count; break;
        case GateGunPartType::Magazine: collectedMagazineCount += count; break;
    }
}

void GameController::SetMergeZone() {
    fakeMergeZone->SetActive(false);
    mergeZone->GetObject().SetActive(true);
    if (playerData.tutorialPlayed) {
        // Scopes come before bodies in this call. All the counts are plain ints, so a swap would
        // compile unnoticed.
        mergeZone->SetMergeZone(collectedScopeCount, collectedBodyCount + FREE_BODIES, collectedBarrelCount,
                                collectedMagazineCount, EMPTY_SLOTS, MergeZoneController::MAX_GUN_LEVEL);
    } else {
        mergeZone->SetMergeZone(0, TUTORIAL_BODIES, 0, 0, TUTORIAL_SLOTS, BandController::NO_FIXED_SLOT);
    }
}

// The event comes last, so its listeners find the merge zone hidden and the player already told to
// shoot.
void GameController::StartShootingPhase() {
    mergeZone->GetObject().SetActive(false);
    playerController->StartShooting();
    OnStartShootingPhase.Raise();
}

void GameController::MiniBallCollected(Ref<Object> ball) {
    plinkoSideBand->Get<PlinkoSideBandController>()->MiniBallCollected(ball);
}

void GameController::UnloadCurrentLevel() {
    // The exchange empties the member first, so no Ref to a destroyed part stays behind in it.
    // Empty Refs are skipped.
    for (Ref<Object> part : std::exchange(collectedGunParts, {})) {
        if (part) part->Destroy();
    }
    LevelManager::instance->HandleLevelUnload();
}

void GameController::StartLevelEnd() {
    plinkoEndBoxController->LevelEndTrigered();
}

void GameController::SetHighScoreZPosition(float position) {
    playerData.highScoreZPosition = position;
    SaveData();
}

void GameController::LevelCompleted() {
    // Two blocks can be touched in one step.
    if (std::exchange(isLevelOver, true)) return;
    SaveData();
    PanelManager::ShowPanel<LevelCompletedPanel>(false, true);
    AudioManager::instance->Play("LevelComplete");
}

void GameController::GameOver() {
    if (std::exchange(isLevelOver, true)) return;
    EventController::SendLevelFailedEvent(playerData.level);
    PanelManager::ShowPanel<GameOverPanel>(false, true);
}

void GameController::LoadNextLevel() {
    // A second press while the scene is loading would otherwise raise the level twice.
    if (Scene::IsLoadPending()) return;
    // Must come before ClearLevelEarnings, which sets the run money to zero: 200 banked and 50
    // from the run make 250.
    playerData.totalCollectable += playerData.runnerSessionCollectable;
    ClearLevelEarnings();
    // Sent before the level goes up, so that it names the level just finished.
    EventController::SendLevelCompletedEvent(playerData.level);
    ++playerData.level;
    playerData.tutorialPlayed = true;
    // The next scene's controller reads its record from the store, so whatever is not saved by now
    // is lost.
    SaveData();
    ReloadScene();
}

// Needs no save, because LoadRecord clears the same earnings when the scene starts again.
void GameController::RestartGame() {
    if (Scene::IsLoadPending()) return;
    ClearLevelEarnings();
    ReloadScene();
}

void GameController::ReloadScene() {
    // The level has to be chosen before the scene is asked for.
    LevelManager::instance->LoadLevel(playerData.level, playerData.tutorialPlayed);
    Scene::Load(LEVEL_BASE);
}

void GameController::DoubleHandRewardedWatched() {
    EventController::SendPopupOfferSuccessfulEvent("double_hand_popup");
    isDoubleHandActivated = true;
    OnDoubleHandRewardedWatched.Raise();
}

void GameController::ClaimGloveOffer() {
    const ItemVariable* glove = itemVariableManager->GetNextGloveItemVariable();
    // With no glove left to win, nothing is sent, saved or raised.
    if (!glove) return;
    EventController::SendPopupOfferSuccessfulEvent(GlovePopup::POPUP_TYPE);
    playerData.selectedGloveID = glove->GetUniqueItemID();
    playerData.AddOwnedItem(glove->GetUniqueItemID());
    // The meter starts empty again for the next glove.
    playerData.gloveFillAmount = 0;
    SaveData();
    OnGloveClaimed.Raise();
}

void GameController::SkillGatePopupRewardedWatched() {
    EventController::SendPopupOfferSuccessfulEvent(SkillGatePopup::POPUP_TYPE);
    // Stops at the cap: a start of 4 with an increase of 2 gives 5, not 6.
    playerData.skillGateStartAmount =
        std::min(playerData.skillGateStartAmount + RemoteVariables::skill_gate_popup_increase_amount,
                 MAX_SKILL_GATE_START_AMOUNT);
    playerData.skillGatePopupOwnedLevel = playerData.level;
    SaveData();
    // Raised after the change and the save, so that listeners read the new amount.
    OnSkillGateRewardedWatched.Raise();
}

void GameController::ShowNoAdsAvailable(const std::string& source, const std::string& rewardedType) {
    // While one message is still fading, further calls do nothing, and send no event either.
    if (noAdsAvailableFadeTween.IsRunning()) return;
    EventController::SendAdNotReadyEvent(source, rewardedType);

    // Needs an active panel, which becomes the message's parent.
    const Ref<Object> message =
        Object::Instantiate(noAdsObject, {.parent = PanelManager::GetActivePanel()->GetObject()});
    const Ref<Text> text = message->GetInChildren<Text>();
    text->color = Color::WHITE.WithAlpha(0);
    // Fades in and back out, 0.75 seconds each way, so the message is gone after 1.5 seconds. The
    // lambda holds its own copy of the Ref, since it runs long after this function has returned.
    noAdsAvailableFadeTween = AnimateAlpha(text, 1)
                                  .Over(NO_ADS_FADE_SECONDS)
                                  .Eased(Ease::Linear)
                                  .Looped(2, Loop::Yoyo)
                                  .Then([message] { message->Destroy(); });
}

// The worn glove's place in the catalogue serves as its start level.
int GameController::GetCurrentGloveStartLevel() const {
    return itemVariableManager->FindIndexOfGlove(&itemVariableManager->GetWornGlove());
}
