/*
 * Hands the game's calls to the current device, storing the volume or mute flag before it is told
 * of a change.
 */
#include "engine/audio/audio_device.h"

void AudioDevice::SetListenerVolume(float volume) {
    Current().listenerVolume = volume;
    Current().OnGainChanged();
}

void AudioDevice::SetMuted(bool muted) {
    Current().muted = muted;
    Current().OnGainChanged();
}

AudioDevice::Voice AudioDevice::Play(const Playback& playback) {
    const Voice voice = ++Current().lastVoice;
    Current().StartVoice(voice, playback);
    return voice;
}
