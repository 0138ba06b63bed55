#pragma once

struct GameScene;

// The side panels in which the player grows: the experience meter under the level caption, and the row of
// upgrade buttons along the bottom of the start screen.
void AddExperienceMeter(GameScene& scene);
void AddUpgradeButtons(GameScene& scene);
