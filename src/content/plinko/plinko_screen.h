/*
 * Declares the function that builds the plinko screen's panel.
 */
#pragma once

struct GameScene;

void AddPlinkoScreen(GameScene& scene);
