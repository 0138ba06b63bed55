/*
 * Counts the steps for which the phase stays the same, and at set counts draws a frame and saves
 * it under its level, number and phase.
 */
#include "photographer.h"

#include <fmt/core.h>

#include <filesystem>

#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "sight.h"

namespace {

constexpr int STEPS_TO_SETTLE = 50, STEPS_BETWEEN_PICTURES = 200;

} // namespace

Photographer::Photographer(Window& window, Renderer& renderer, std::string folder)
    : window(window), renderer(renderer), folder(std::move(folder)) {
    std::filesystem::create_directories(this->folder);
}

void Photographer::Watch() {
    const std::string now = Sight::Phase();
    stepsInPhase = now == std::exchange(phase, now) ? stepsInPhase + 1 : 0;
    // Pictures come at steps 50, 250, 450 and so on; a phase that ends before step 50 gets none.
    if (stepsInPhase % STEPS_BETWEEN_PICTURES != STEPS_TO_SETTLE) return;

    const int shownLevel = Sight::ShownLevel();
    if (std::exchange(level, shownLevel) != shownLevel) picturesOfLevel = 0;
    renderer.Draw();
    window.SaveScreenshot(
        fmt::format("{}/level-{:03}-{:02}-{}.png", folder, level, picturesOfLevel++, phase));
}
