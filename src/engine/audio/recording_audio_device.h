#pragma once

#include <map>
#include <string>

#include "engine/audio/audio_device.h"
#include "engine/audio/voice_limiter.h"

// Plays nothing, but notes what would have been heard and when, so that a run can be listened to
// afterwards however fast it went.
class RecordingAudioDevice : public AudioDevice {
public:
    // From the engine's start until the last sound has ended. It has been through no limiter, so a
    // sample beyond full scale shows that the mix is too loud.
    AudioClip::Samples Mix() const;
    // Writes the mix as a 16-bit WAV file. Throws if it cannot.
    void WriteWav(const std::string& path) const;

private:
    // Times are counted in samples.
    struct Take {
        Playback playback;
        size_t start, end;
    };

    void StartVoice(Voice voice, const Playback& playback) override;
    void StopVoice(Voice voice) override;
    void OnGainChanged() override;

    static void AddTake(const Take& take, AudioClip::Samples& mix);
    void ApplyGains(AudioClip::Samples& mix) const;

    VoiceLimiter limiter;
    std::map<Voice, Take> takes;
    std::map<size_t, float> gainChanges;
};
