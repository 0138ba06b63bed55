#pragma once

#include "engine/audio/synthesiser.h"

// The tune that plays all through the game: sixteen bars of marimba over a bouncing bass.
SoundRecipe ComposeMusic();
