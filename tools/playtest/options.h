/*
 * What one playtest run is asked to do, with defaults for what is left out; an empty dataDir means
 * a temporary folder.
 */
#pragma once

#include <cstdint>
#include <string>

enum class PlayerKind { Skilled, Careless, Random };

struct Options {
    int levels = 1;
    // 0 to go on from the saved record.
    int fromLevel = 0;
    PlayerKind player = PlayerKind::Skilled;
    uint64_t seed = 1;
    float randomSeconds = 30;
    std::string dataDir, configFile, screenshotDir, soundFile;
    bool tallScreen = false, benchmark = false;
};
