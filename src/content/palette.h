#pragma once

#include "engine/color.h"

// The colours that mean the same thing everywhere in the game.
namespace Palette {

inline constexpr Color GOOD = Color::Hex(0x2ED47A), BAD = Color::Hex(0xFF4D5E);
inline constexpr Color MONEY = Color::Hex(0xFFC933), TOKEN = Color::Hex(0xA66BFF),
                       VIDEO = Color::Hex(0x2D9CFF);
// Outlines and dark panels.
inline constexpr Color INK = Color::Hex(0x1E2447);

// What the toy workshop is made of.
inline constexpr Color STEEL = Color::Hex(0xC9D3DE), DARK_STEEL = Color::Hex(0x59657D);
inline constexpr Color WOOD = Color::Hex(0xE9B872), ORANGE = Color::Hex(0xFF8A2B),
                       INDIGO = Color::Hex(0x5B6BD6);
inline constexpr Color ICE = Color::Hex(0xCBF1FF);

} // namespace Palette
