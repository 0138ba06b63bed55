#pragma once

#include "content/data_assets.h"
#include "content/levels/level_catalogue.h"
#include "engine/engine.h"

// The whole game on an engine of its own, about to show its loading scene. Whoever runs it first sets up
// what lies outside it (the save store, the publisher's services, the sound device and haptics), and
// then steps the engine.
class Game {
public:
    explicit Game(uint64_t seed, const LevelSource& levels = ReadLevelAsset);

    void Step() { engine.Step(); }

private:
    DataAssets assets;
    Engine engine;
};
