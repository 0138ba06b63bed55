#pragma once

#include "engine/scene/routine.h"

class Button;

// Wherever the player can decline something, the button for it comes only after a while, in real time.
Routine OpenNoThanksButton(Ref<Button> button);
// Hides the button first.
Routine ShowNoThanksButton(Ref<Button> button);
