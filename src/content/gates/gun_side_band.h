#pragma once

struct GameScene;

// The conveyor beside the screw half, and the gun box at its end.
void AddGunSideBand(GameScene& scene);
