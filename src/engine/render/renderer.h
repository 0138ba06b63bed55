#pragma once

#include <functional>
#include <memory>

#include "engine/math.h"
#include "engine/render/frame_stats.h"

class Window;

// Draws the current scene into a window, which must outlive it: the world through the camera, then the
// canvases. Drawing changes nothing in the game. It needs no engine until it draws a scene, and may
// serve one engine after another.
//
// Without a GPU a frame costs several cores, so it draws only what differs from the frame before: nothing
// when the picture would be the same, and only the changed part of the screen over a world that stands
// still. Its picture is the same either way.
//
// A missing shader, font or icon throws an error that names it.
class Renderer {
public:
    explicit Renderer(const Window& window);
    ~Renderer();

    // False when the window already shows this frame, and need not be presented.
    bool Draw();
    // The least that a frame can cost: it is cleared and covered with one quad.
    void DrawEmptyFrame();

    FrameStats LastFrame() const { return lastFrame; }

private:
    struct Parts;
    struct Frame;

    // Replaces all that is in the window.
    void DrawAntiAliased(const std::function<void()>& draw);
    void WriteFrame(Frame& frame);
    void DrawWorld(const Frame& frame);
    // The screen's changed part over the world that was last drawn, in window pixels from the bottom left.
    void DrawScreen(const Frame& frame, glm::ivec2 corner, glm::ivec2 size);
    void WarmUp();

    const Window& window;
    std::unique_ptr<Parts> parts;
    FrameStats lastFrame;
};
