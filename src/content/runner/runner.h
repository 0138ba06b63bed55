#pragma once

struct GameScene;

// The runner with its screwdrivers and its two cameras, and the catalogue of what it can wear and hold.
void AddRunner(GameScene& scene);
