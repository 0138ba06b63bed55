#pragma once

#include <map>
#include <string>

#include "engine/audio/audio_device.h"

// Thins out a flood of one sound. Hundreds of coins striking pegs would add up to a roar; spaced out so
// that only a few ring at a time, they make an even patter.
class VoiceLimiter {
public:
    static constexpr int MAX_SAME_VOICES = 4;

    // Whether a playback that starts now should be heard.
    bool Admit(const Playback& playback);

private:
    // By clip name, in real seconds.
    std::map<std::string, double> nextStarts;
};
