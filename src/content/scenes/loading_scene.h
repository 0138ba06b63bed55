#pragma once

#include "content/levels/level_catalogue.h"

inline constexpr char LOADING_SCENE[] = "Loading";

// The loading screen, and the managers that last for the whole run of the app.
void BuildLoadingScene(Object& root, const LevelSource& levels);
