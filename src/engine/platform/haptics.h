#pragma once

#include "engine/system.h"

// The device's vibration motor.
class Haptics : public System<Haptics> {
public:
    enum class Preset { SoftImpact, MediumImpact, HeavyImpact, Failure };
    // What a device without presets can do.
    enum class Plain { Pop, Peek, Default };

    virtual ~Haptics() = default;

    // Readies the plain vibrations. Calling it again does no harm.
    virtual void Initialize() = 0;
    virtual bool SupportsPresets() const = 0;
    virtual void Play(Preset preset) = 0;
    virtual void Vibrate(Plain vibration) = 0;
};
