#pragma once

struct GameScene;

// The end of the track: the ball band, the last stretch of road, and the peg board's cabinet.
void AddPlinko(GameScene& scene);
