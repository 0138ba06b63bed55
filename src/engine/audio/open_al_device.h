#pragma once

#include <memory>

#include "engine/audio/audio_device.h"

// The machine's sound card. Without one it logs a warning, and the game is silent.
class OpenAlDevice : public AudioDevice {
public:
    OpenAlDevice();
    ~OpenAlDevice() override;

private:
    class Output;

    void StartVoice(Voice voice, const Playback& playback) override;
    void StopVoice(Voice voice) override;
    void OnGainChanged() override;

    std::unique_ptr<Output> output;
};
