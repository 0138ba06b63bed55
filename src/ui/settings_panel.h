#pragma once

#include "core/panels/panel.h"
#include "engine/render/sprite.h"
#include "engine/scene/event.h"

class Button;

// The sound and vibration switches, which live in the player's record, and the way to the privacy view.
// Play is frozen while it is shown, and closing it returns to the screen that opened it.
class SettingsPanel : public Panel {
public:
    static inline Event<> OnSoundButtonPressed, OnVibrationButtonPressed, OnCloseButtonPressed,
        OnSettingsPanelShown;

    // A switch's own image shows its state.
    Ref<Button> soundButton, vibrationButton;
    Sprite enabledButtonImage, disabledButtonImage;
    Ref<Object> soundOnImage, soundOffImage, vibOnImage, vibOffImage;
    Ref<Button> privacyButton, closeButton;

    void Initialize() override;
    void Show() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void SoundButtonClicked();
    void VibrationButtonClicked();
    void CloseButtonClicked();
    void SoundToggle();
    void VibrationToggle();
    void SetToggleButtons();
    void ShowSwitch(Button& button, Object& onIcon, Object& offIcon, bool isOn) const;
};
