#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/render/frame_stats.h"

class Game;
class Renderer;
class Window;

// Steps and draws every frame, waits for it to finish, and keeps the times. Empty frames are measured
// in between, so that both see the machine in the same state. The slowest frame of each level is kept
// with what the screen showed then, which tells where a stutter is.
class Benchmark {
public:
    Benchmark(Window& window, Renderer& renderer) : window(window), renderer(renderer) {}

    void MeasureFrame(Game& game);
    nlohmann::ordered_json Report() const;

private:
    struct WorstFrame {
        int level = 0;
        double ms = 0;
        std::string showing;
    };

    void NoteFrameInLevel(double ms);

    Window& window;
    Renderer& renderer;

    // In milliseconds. A level change lasts from the step that leaves a level to the first frame of the next.
    std::vector<double> floors, frames, steps, levelChanges;
    // In the order played; a level played again after a loss keeps its place.
    std::vector<WorstFrame> worstFrames;
    bool isChangingLevel = false;
    FrameStats largest;
};
