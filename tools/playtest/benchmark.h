#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/render/frame_stats.h"

class Game;
class Renderer;
class Window;

// Steps and draws every frame, waits for it to finish, and keeps the times. Empty frames are measured
// in between, so that both see the machine in the same state.
class Benchmark {
public:
    Benchmark(Window& window, Renderer& renderer) : window(window), renderer(renderer) {}

    void MeasureFrame(Game& game);
    nlohmann::ordered_json Report() const;

private:
    Window& window;
    Renderer& renderer;

    // In milliseconds. A level change lasts from the step that leaves a level to the first frame of the next.
    std::vector<double> floors, frames, steps, levelChanges;
    bool isChangingLevel = false;
    FrameStats largest;
};
