/*
 * Keeps the number of the current voice and the real time at which it ends, and starts a delayed
 * clip from a tween.
 */
#include "engine/audio/audio_source.h"

#include <limits>

#include "engine/scene/game_time.h"

void AudioSource::Play(const Playback& playback, float delay) {
    Stop();
    if (!playback.clip || playback.pitch <= 0) return;
    if (delay > 0) {
        delayedStart = After(delay, [this, playback] { Begin(playback); });
    } else {
        Begin(playback);
    }
}

void AudioSource::Stop() {
    delayedStart.Kill();
    // For a loop endTime is infinite, so this holds until it is stopped.
    if (Time::RealNow() < endTime) AudioDevice::Stop(voice);
    endTime = 0;
}

bool AudioSource::IsPlaying() const {
    return Time::RealNow() < endTime || delayedStart.IsRunning();
}

void AudioSource::Begin(const Playback& playback) {
    voice = AudioDevice::Play(playback);
    endTime = playback.loop ? std::numeric_limits<double>::infinity() : Time::RealNow() + playback.Duration();
}
