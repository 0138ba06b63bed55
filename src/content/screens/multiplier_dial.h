#pragma once

#include "content/screens/ui_kit.h"

class LevelCompletedPanel;

// The level-completed screen's gauge: an arc of five multipliers, and the needle that swings below them.
// `apex` is the top of the arc, which is about 880 wide and 400 tall.
void AddMultiplierDial(LevelCompletedPanel& panel, Object& parent, Ui::Spot apex);
