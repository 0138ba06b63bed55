#pragma once

struct GameScene;

// The game-over, pause and settings screens.
void AddMenuScreens(GameScene& scene);
