#pragma once

#include "content/palette.h"

// Each kind of shot keeps its colour from the muzzle to the hit. All are deep enough to stand out on the
// near-white road.
namespace ShotColors {

inline constexpr Color PLAIN = Color::Hex(0xFFA200), SPREAD = Color::Hex(0x12C964);
inline constexpr Color ICE = Color::Hex(0x1FB6FF), DEEP_ICE = Color::Hex(0x1763E8);
inline constexpr Color PIERCING = Color::Hex(0xB53CFF);
inline constexpr Color FIRE = Color::Hex(0xFF5A1F), SPARK = Color::Hex(0xFFE14D);
inline constexpr Color ENEMY = Color::Hex(0xF0203C);

} // namespace ShotColors
