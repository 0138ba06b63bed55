#pragma once

#include "engine/audio/audio_device.h"

// For a run that nobody listens to. No clip is ever synthesised.
class SilentAudioDevice : public AudioDevice {
private:
    void StartVoice(Voice, const Playback&) override {}
};
