/*
 * Ties the buttons to the player's record, the audio device and the privacy view. A press on a
 * switch flips its flag in the record, redraws both switches from there and saves. Its event is
 * raised after that, so listeners find the new state in place.
 */
#include "ui/settings_panel.h"

#include "core/game_controller.h"
#include "core/panels/panel_manager.h"
#include "engine/audio/audio_device.h"
#include "engine/scene/game_time.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "publisher/analytics_service.h"

void SettingsPanel::Initialize() {
    soundButton->onClick.Subscribe(this, &SettingsPanel::SoundButtonClicked);
    vibrationButton->onClick.Subscribe(this, &SettingsPanel::VibrationButtonClicked);
    privacyButton->onClick.Subscribe(this, [] { AnalyticsService::Current().ShowPrivacySettings(); });
    closeButton->onClick.Subscribe(this, &SettingsPanel::CloseButtonClicked);
}

void SettingsPanel::Show() {
    Panel::Show();
    OnSettingsPanelShown.Raise();
}

void SettingsPanel::OnEnable() {
    Time::SetScale(0);
    // The switches keep no state of their own, so they are drawn from the record whenever the
    // panel is enabled.
    SetToggleButtons();
}

void SettingsPanel::OnDisable() {
    Time::SetScale(1);
}

void SettingsPanel::SoundButtonClicked() {
    SoundToggle();
    OnSoundButtonPressed.Raise();
}

void SettingsPanel::VibrationButtonClicked() {
    VibrationToggle();
    OnVibrationButtonPressed.Raise();
}

void SettingsPanel::CloseButtonClicked() {
    // The previous screen is brought back before listeners hear of the press.
    PanelManager::ShowLastPanelOnHistory();
    OnCloseButtonPressed.Raise();
}

void SettingsPanel::SoundToggle() {
    Record().soundEnabled = !Record().soundEnabled;
    // The flag alone silences nothing, so the volume is set at once as well.
    AudioDevice::SetListenerVolume(Record().soundEnabled ? 1 : 0);
    SetToggleButtons();
    GameController::instance->SaveData();
}

void SettingsPanel::VibrationToggle() {
    Record().vibrationEnabled = !Record().vibrationEnabled;
    SetToggleButtons();
    GameController::instance->SaveData();
}

void SettingsPanel::SetToggleButtons() {
    ShowSwitch(*soundButton, *soundOnImage, *soundOffImage, Record().soundEnabled);
    ShowSwitch(*vibrationButton, *vibOnImage, *vibOffImage, Record().vibrationEnabled);
}

void SettingsPanel::ShowSwitch(Button& button, Object& onIcon, Object& offIcon, bool isOn) const {
    // The button's background tells on from off, and of the two icons exactly one is switched on.
    button.GetObject().Get<Image>()->sprite = isOn ? enabledButtonImage : disabledButtonImage;
    onIcon.SetActive(isOn);
    offIcon.SetActive(!isOn);
}
