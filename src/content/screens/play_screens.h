#pragma once

struct GameScene;

// The start screen and the in-level screen, with the meter and the upgrade buttons that ride along.
void AddPlayScreens(GameScene& scene);
// What lies over every other screen: the recording cursor, and the curtain that opens on a new scene.
void AddOverlays(GameScene& scene);
