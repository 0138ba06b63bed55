#pragma once

#include <string>

#include "engine/platform/haptics.h"

namespace TessikSDK {

// The game's vibrations. They obey the player's switch, and fall back to a plain vibration on a
// device without haptic presets.
class Tessik {
public:
    static void VibrateSoft();
    static void VibrateMedium();
    static void VibrateHard();
    static void VibrateThreeTimes();
    static void VibrateAType(Haptics::Preset preset);

    // Random letters of either case.
    static std::string GenerateRandomWord(int letterCount);
};

} // namespace TessikSDK
