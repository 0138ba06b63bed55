/*
 * Keeps the looks in a fixed table and finds the one that a level file names. The table lives as
 * long as the program, so a level can hold on to the address of its theme. The first entry doubles
 * as the default, so moving it changes the levels that name no theme.
 */
#include "content/landscape/theme.h"

#include "content/landscape/props.h"

namespace {

constexpr Color Hex(uint32_t rgb) {
    return Color::Hex(rgb);
}

using namespace Props;

// clang-format off
const Theme THEMES[] = {
    // name    zenith         horizon        ground         patches        cliff          hills
    // road         kerb           props
    {"meadow", Hex(0x4FB4FF), Hex(0xDFF3FF), Hex(0x74CF55), Hex(0x8CDD62), Hex(0xB9814F), Hex(0x4FB98A),
     Hex(0xCDD6F0), Hex(0x5B6BD6), {GreenTree, GreenTree, GreenTree, Flower, Flower, Bush, Cottage, GiantScrew}},
    {"lagoon", Hex(0x2FA8FF), Hex(0xD5F6FF), Hex(0x1FB9E4), Hex(0x45CFEF), Hex(0x1790C9), Hex(0x3FB3C9),
     Hex(0xEBDDB8), Hex(0xFF6F61), {PalmIsland, PalmIsland, PalmIsland, Sailboat, Buoy, Lighthouse}},
    {"canyon", Hex(0x5FB0F0), Hex(0xFFE9C9), Hex(0xF2A65A), Hex(0xF8BC73), Hex(0xC96A3C), Hex(0xD9784A),
     Hex(0xE9D5B8), Hex(0x16A6A0), {Cactus, Cactus, Cactus, Mesa, Mesa, GiantNut}},
    {"candy",  Hex(0x8FA6FF), Hex(0xFFE3F3), Hex(0xFF9CCB), Hex(0xFFB8DB), Hex(0x9A5B45), Hex(0xC78BF0),
     Hex(0xE3D3F0), Hex(0x35C4B5), {Lollipop, Lollipop, Gumdrop, Gumdrop, CandyCane, Doughnut}},
    {"glacier", Hex(0x3F94F0), Hex(0xE4F4FF), Hex(0x9FD4F5), Hex(0xD2ECFF), Hex(0x6FB1E3), Hex(0x7FA9E6),
     Hex(0xC9D8EE), Hex(0xE8505B), {SnowyPine, SnowyPine, SnowyPine, IceCrystal, Snowman}},
    {"autumn", Hex(0x62B6F2), Hex(0xFFF0D6), Hex(0xB7C24A), Hex(0xD3CC55), Hex(0x9C6238), Hex(0xD98F4A),
     Hex(0xE2D3BE), Hex(0xB5483A), {AutumnTree, AutumnTree, AutumnTree, Toadstool, Toadstool, Cottage, GiantScrew}},
    {"dusk",   Hex(0x5A4BD1), Hex(0xFFC7B0), Hex(0x5B4AA8), Hex(0x6F5CC2), Hex(0x3D3180), Hex(0x7A55B8),
     Hex(0xC6BCEB), Hex(0xFFB02E), {GlowCrystal, GlowCrystal, GlowCrystal, Toadstool, GiantNut, GiantScrew}},
};
// clang-format on

} // namespace

const Theme& ReadTheme(Fields& file) {
    // This has to come before Word, which throws when the field is missing.
    if (!file.Has("theme")) return THEMES[0];
    const std::string name = file.Word("theme");
    for (const Theme& theme : THEMES) {
        // `name` is a std::string, so this compares the text and not the addresses. Case counts:
        // "candy" finds the fourth entry, "Candy" none.
        if (name == theme.name) return theme;
    }
    // A misspelt theme stops the level from loading and doesn't fall back to the first one.
    throw LevelError{"unknown theme \"" + name + "\""};
}
