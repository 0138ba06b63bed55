#pragma once

#include <cstdint>
#include <string>

// Numbers as the player reads them, always with a point.

// With one decimal; decimal halves round away from zero (1.55 is 1.6).
std::string OneDecimalText(float number);
// The shortest form that reads back as the same float: 1.5, 3, 9.75.
std::string ShortestText(float number);
// "Level 12".
std::string LevelCaption(int level);
// To the nearest, halves to even: how transactions report money.
int64_t WholeAmount(float amount);
