#pragma once

#include <functional>
#include <memory>

#include "engine/render/frame_stats.h"

class Window;

// Draws the current scene into a window, which must outlive it: the world through the camera, then the
// canvases. Drawing changes nothing in the game. It needs no engine until it draws a scene, and may
// serve one engine after another.
//
// A missing shader, font or icon throws an error that names it, as soon as it is known rather than shown:
// every sprite that exists is drawn into pixels at the start of the next frame.
class Renderer {
public:
    explicit Renderer(const Window& window);
    ~Renderer();

    void Draw();
    // The least that a frame can cost: it is cleared and covered with one quad.
    void DrawEmptyFrame();

    FrameStats LastFrame() const { return lastFrame; }

private:
    struct Parts;

    // Replaces all that is in the window.
    void DrawAntiAliased(const std::function<void()>& draw);
    void DrawWorld();
    void DrawScreen();
    void WarmUp();

    const Window& window;
    std::unique_ptr<Parts> parts;
    FrameStats lastFrame;
};
