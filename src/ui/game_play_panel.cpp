/*
 * Runs the screen of the level in play: it sets up the counters and caption when shown, switches
 * its icon and DPS panel when the shooting phase starts, and carries pickups to the money counter.
 * A pickup passes through two chained animations, and its credit travels along as a callback that
 * runs at the end of the second.
 */
#include "ui/game_play_panel.h"

#include "core/game_controller.h"
#include "core/number_text.h"
#include "core/panels/panel_manager.h"
#include "core/remote_variables.h"
#include "engine/render/camera.h"
#include "engine/scene/game_time.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "runner/player_controller.h"
#include "ui/counters/collectable_counter_controller.h"
#include "ui/counters/skip_ads_counter_controller.h"
#include "ui/level_text.h"
#include "ui/pause_panel.h"

namespace {

constexpr float MONEY_RISE = 500;

} // namespace

void GamePlayPanel::Initialize() {
    doubleHandButton->GetObject().SetActive(false);
    pauseButton->onClick.Subscribe(this, &GamePlayPanel::PauseButtonClicked);
    GameController::OnStartShootingPhase.Subscribe(this, &GamePlayPanel::ChangeMiddleIcon);
    GameController::OnStartShootingPhase.Subscribe(this, &GamePlayPanel::ActivateDPSPanel);
    PlayerController::OnDoubleWeaponSpawned.Subscribe(this, &GamePlayPanel::DoubleWeaponRewardedWatched);
}

void GamePlayPanel::OnEnable() {
    // Coming back from a screen that stopped or slowed time sets the game running at normal speed.
    Time::SetScale(1);
    doubleHandButton->GetObject().SetActive(false);
}

void GamePlayPanel::Hide() {
    Panel::Hide();
    OnGamePlayPanelHide.Raise();
}

void GamePlayPanel::Show() {
    Panel::Show();
    OnGamePlayPanelShown.Raise();
    pauseButton->GetObject().SetActive(showPauseButton);
    AdjustLevelText(*levelTextObject, *levelTextObject->Child(0).Get<Text>(), openLevelText);
    collectableCounter->Set();
    skipAdsCounter->Set();
}

void GamePlayPanel::PauseButtonClicked() {
    PanelManager::ShowPanel<PausePanel>(true, true);
    OnPauseButtonPressed.Raise();
}

void GamePlayPanel::SlideCollectableImageOnScreen(Vec3 position, const Template& imageTemplate, float time,
                                                  bool saveCollectable, float amount, SaveAction saveAction) {
    const Vec3 start = Camera::WorldToScreen(position);
    const Ref<Object> image = Object::Instantiate(imageTemplate, {GetObject(), start, NO_ROTATION});
    image->SetLocalScale(1);
    // Binds the two arguments in the order SaveAction takes them, so that the later steps can call
    // the credit without knowing what it does.
    const auto credit = std::bind_front(std::move(saveAction), amount, saveCollectable);
    // With a `time` of 1 the image rises 500 units in half a second, then flies for a second, and
    // the money arrives after 1.5 seconds.
    Animate(image).Move(start + UP * MONEY_RISE).Over(time / 2).Then([this, image, time, credit] {
        FlyToCounter(image, time, credit);
    });
}

void GamePlayPanel::FlyToCounter(Ref<Object> image, float time, std::function<void()> credit) {
    // The counter's position is read when this leg starts, not at the pickup, so a counter that
    // has moved during the rise is still met.
    Animate(image).Move(collectableCounter->target->Position()).Over(time).Then([image, credit] {
        KillTweens(image);
        credit();
        image->Destroy();
    });
}

void GamePlayPanel::ChangeMiddleIcon() {
    middleIcon->sprite = doubleShootImage;
    doubleHandRewardButtonLabel->text = "DOUBLE\nWEAPON";
}

void GamePlayPanel::ActivateDPSPanel() {
    dpsPanel->SetActive(RemoteVariables::show_dps_panel_on_shooting_phase);
    if (!dpsPanel->IsActive()) return;
    const float dps = GameController::instance->currentDPS;
    // Equality counts, so the label also shows if the record already holds this very value: with a
    // best of 40, a DPS of 40 shows it and 39.9 does not.
    bestDPSText->GetObject().SetActive(Record().highestDPS <= dps);
    currentDPSText->text = OneDecimalText(dps);
}

void GamePlayPanel::DoubleWeaponRewardedWatched() {
    // Only the figure is doubled; currentDPS stays as it is.
    currentDPSText->text = OneDecimalText(GameController::instance->currentDPS * 2);
}
