#pragma once

#include <memory>

#include "engine/platform/haptics.h"

// Sends vibrations to the first rumble device that SDL finds, and without one nowhere.
class RumbleHaptics : public Haptics {
public:
    RumbleHaptics();
    ~RumbleHaptics() override;

    void Initialize() override;
    bool SupportsPresets() const override;
    void Play(Preset preset) override;
    void Vibrate(Plain vibration) override;

private:
    struct Motor;

    std::unique_ptr<Motor> motor;
};
