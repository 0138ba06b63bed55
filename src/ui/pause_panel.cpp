#include "ui/pause_panel.h"

#include "core/game_controller.h"
#include "core/panels/panel_manager.h"
#include "engine/audio/audio_device.h"
#include "engine/scene/game_time.h"
#include "engine/widgets/button.h"
#include "ui/settings_panel.h"

void PausePanel::Initialize() {
    tapToContinue->onClick.Subscribe(this, &PausePanel::TapToContinueButtonClicked);
    settingsButton->onClick.Subscribe(this, &PausePanel::SettingButtonClicked);
}

void PausePanel::OnEnable() {
    Time::SetScale(0);
    AudioDevice::SetListenerVolume(0);
}

void PausePanel::OnDisable() {
    Time::SetScale(1);
    // When the scene is being left the record may be gone; the next scene sets the volume from its own.
    if (GameController::instance && Record().soundEnabled) AudioDevice::SetListenerVolume(1);
}

void PausePanel::TapToContinueButtonClicked() {
    PanelManager::ShowLastPanelOnHistory();
}

void PausePanel::SettingButtonClicked() {
    PanelManager::ShowPanel<SettingsPanel>(true, true);
}
