/*
 * Turns the state of panels and controllers into what the players and the referee ask about:
 * whether a level is ready, which phase it is in, and whether a button can be pressed. It only
 * reads the game. Most answers start from the one active panel, and controllers are consulted
 * where a panel covers several phases.
 */
#include "sight.h"

#include "core/game_controller.h"
#include "core/level_manager.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/event_system.h"
#include "plinko/plinko_controller.h"
#include "plinko/screen/plinko_panel.h"
#include "runner/player_controller.h"
#include "ui/game_over_panel.h"
#include "ui/game_play_panel.h"
#include "ui/level_completed/level_completed_panel.h"
#include "ui/pause_panel.h"
#include "ui/popups/additional_gun_parts_popup.h"
#include "ui/popups/glove_popup.h"
#include "ui/popups/skill_gate_popup.h"
#include "ui/settings_panel.h"
#include "ui/start_panel.h"
#include "workshop/merge/merge_panel_controller.h"
#include "workshop/merge/merge_zone_controller.h"

namespace Sight {
namespace {

const char* MergePhase() {
    return MergeZoneController::instance->IsAutoMergeRunning() ? "merging" : "merge";
}

const char* PlinkoPhase(const PlinkoPanel& panel) {
    // Until the merge starts the drop is still on, whatever the earnings panel shows.
    if (!PlinkoController::instance->IsMergeStarted()) return "plinko";
    return panel.earnedCollectablePanel->IsActive() ? "earnings" : "bags";
}

} // namespace

bool IsLevelUp() {
    // Only the start screen has to wait for the level to be built; any other current panel will do
    // without it.
    return !Scene::IsLoadPending() && CurrentScreen<Panel>() &&
           (LevelManager::instance->currentLevel || !CurrentScreen<StartPanel>());
}

std::string Phase() {
    if (CurrentScreen<GamePlayPanel>()) {
        return GameController::instance->playerController->IsShooterGame() ? "shooting-half" : "screw-half";
    }
    if (CurrentScreen<MergePanelController>()) return MergePhase();
    if (const auto panel = CurrentScreen<PlinkoPanel>()) return PlinkoPhase(*panel);
    if (const auto panel = CurrentScreen<LevelCompletedPanel>()) {
        // The same panel shows the glove meter first, and counts as completed once its claim
        // objects are active.
        return panel->claim3XObjects->IsActive() ? "completed" : "glove-meter";
    }
    if (CurrentScreen<StartPanel>()) return "start";
    if (CurrentScreen<GlovePopup>()) return "glove-offer";
    if (CurrentScreen<SkillGatePopup>()) return "skill-offer";
    if (CurrentScreen<AdditionalGunPartsPopup>()) return "parts-offer";
    if (CurrentScreen<GameOverPanel>()) return "game-over";
    if (CurrentScreen<PausePanel>()) return "pause";
    if (CurrentScreen<SettingsPanel>()) return "settings";
    // Also the answer for any panel not listed above, so the referee times them all as one phase.
    return "loading";
}

int ShownLevel() {
    // Without a controller the level comes from the save.
    return GameController::instance ? Record().level : PlayerData::SavedLevel();
}

bool CanPress(Ref<Button> button) {
    // The last test asks what a touch at the button's position would hit, so a popup lying over it
    // makes this false. An empty Ref gives false too.
    return button && button->IsLive() && button->interactable &&
           EventSystem::TargetAt(button->GetObject().Position()) == button->GetObject();
}

} // namespace Sight
