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
bool drewAnything = false;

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
    drewAnything = studio.renderer.Draw();
    lastFrame = studio.renderer.LastFrame();
    return studio.window.ReadPixels();
}

Bitmap TakeScreenshotFromScratch() {
    // After an empty frame nothing that the window holds can be drawn over.
    StudioOfSize(Screen::Size() / 2.f).renderer.DrawEmptyFrame();
    return TakeScreenshot();
}

void SaveScreenshot(const std::string& path) {
    TakeScreenshot().SavePng(path);
}

FrameStats LastFrameStats() {
    return lastFrame;
}

bool LastScreenshotDrewAnything() {
    return drewAnything;
}
