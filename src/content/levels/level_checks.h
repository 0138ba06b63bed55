#pragma once

#include "content/levels/level_file.h"

// Throws a LevelError if the level could not be played as it is laid out.
void CheckLayout(const Level& level, bool isTutorial);
