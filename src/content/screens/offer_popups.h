#pragma once

struct GameScene;

// The glove, skill-gate and gun-parts offers, and the manager that opens them.
void AddOfferPopups(GameScene& scene);
