/*
 * Spaces out starts under one clip name: a one-second clip may sound again after 0.25 seconds, a
 * loop at once.
 */
#include "engine/audio/voice_limiter.h"

#include "engine/scene/game_time.h"

bool VoiceLimiter::Admit(const Playback& playback) {
    if (playback.loop) return true;
    double& nextStart = nextStarts[playback.clip.Name()];
    if (Time::RealNow() < nextStart) return false;
    nextStart = Time::RealNow() + playback.Duration() / MAX_SAME_VOICES;
    return true;
}
