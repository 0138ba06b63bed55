#pragma once

#include <functional>
#include <memory>

#include "engine/platform/window.h"
#include "engine/render/frame_stats.h"

// Draws the current scene into a window, which must outlive it: the world through the camera, then the
// canvases. Drawing changes nothing in the game. It needs no engine until it draws a scene, and may
// serve one engine after another.
//
// Without a GPU a frame costs several cores, so it draws only what differs from the frame before: nothing
// when the picture would be the same, and only the changed part of the screen over a world that stands
// still. Its picture is the same either way.
//
// A missing shader, font or icon throws an error that names it, as soon as it is known rather than shown:
// every sprite that exists is drawn into pixels at the start of the next frame, unless it is one that is
// made only once it is wanted.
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
    // Only in that part of the window, over the world that was drawn last.
    void DrawScreen(const Frame& frame, Window::Area part);
    void WarmUp();

    const Window& window;
    std::unique_ptr<Parts> parts;
    FrameStats lastFrame;
};
