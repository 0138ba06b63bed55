#pragma once

#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

// Plays one clip at a time. Whether it is playing follows from the clip's length and the engine's
// real-time clock, not from the device, so it is the same in every run.
class AudioSource : public Component {
public:
    // From the clip's beginning, in place of what it was playing. The delay is in real seconds.
    void Play(const Playback& playback, float delay = 0);
    void Stop();
    // Also true while it waits out a delay.
    bool IsPlaying() const;

private:
    void OnDisable() override { Stop(); }

    void Begin(const Playback& playback);

    Tween delayedStart;
    AudioDevice::Voice voice = 0;
    double endTime = 0;
};
