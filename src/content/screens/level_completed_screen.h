#pragma once

struct GameScene;

// The reward screen, with the glove meter and the multiplier dial.
void AddLevelCompletedScreen(GameScene& scene);
