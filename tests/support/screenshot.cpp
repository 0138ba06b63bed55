#include "support/screenshot.h"

#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"

namespace {

struct Studio {
    explicit Studio(glm::ivec2 pixels) : window(Window::Offscreen{pixels}) {}

    Window window;
    Renderer renderer{window};
};

FrameStats lastFrame;

Studio& StudioOfSize(glm::ivec2 pixels) {
    static auto studio = std::make_unique<Studio>(pixels);
    if (studio->window.PixelSize() != pixels) {
        // The old one must let go of its GL context before the new one makes its own current.
        studio.reset();
        studio = std::make_unique<Studio>(pixels);
    }
    return *studio;
}

} // namespace

Bitmap TakeScreenshot() {
    Studio& studio = StudioOfSize(Screen::Size() / 2.f);
    studio.renderer.Draw();
    lastFrame = studio.renderer.LastFrame();
    return studio.window.ReadPixels();
}

void SaveScreenshot(const std::string& path) {
    TakeScreenshot().SavePng(path);
}

FrameStats LastFrameStats() {
    return lastFrame;
}
