#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/system.h"

// How a clip is played.
struct Playback {
    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;

    // Of one pass, in seconds.
    float Duration() const { return clip.Length() / pitch; }
};

// Where sounds go. The game never asks it anything, so a run is the same with any device.
class AudioDevice : public System<AudioDevice> {
public:
    // One playing of a clip.
    using Voice = uint64_t;

    virtual ~AudioDevice() = default;

    static float ListenerVolume() { return Current().listenerVolume; }
    static void SetListenerVolume(float volume);
    // Silence while something covers the game. The listener's volume is kept for afterwards.
    static void SetMuted(bool muted);
    // What is heard of everything that plays.
    static float Gain() { return Current().muted ? 0 : ListenerVolume(); }

    static Voice Play(const Playback& playback);
    // Harmless for a voice that has ended.
    static void Stop(Voice voice) { Current().StopVoice(voice); }

protected:
    virtual void StartVoice(Voice voice, const Playback& playback) = 0;
    virtual void StopVoice(Voice /*voice*/) {}
    virtual void OnGainChanged() {}

private:
    float listenerVolume = 1;
    bool muted = false;
    Voice lastVoice = 0;
};
