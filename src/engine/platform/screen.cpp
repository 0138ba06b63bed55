/*
 * Derives the screen's height from the window's shape, and its clear area from the cutouts.
 */
#include "engine/platform/screen.h"

Screen::Area Screen::SafeArea() {
    const Screen& screen = Current();
    return {{0, screen.bottomCutout}, {WIDTH, screen.height - screen.bottomCutout - screen.topCutout}};
}

void Screen::FitWindow(Vec2 pixels) {
    if (pixels.x <= 0 || pixels.y <= 0) return;
    // 540 by 1200 pixels give 1080 * 1200 / 540 = 2400 units, between the limits of 1920 and 2520.
    const float height = Clamp(WIDTH * pixels.y / pixels.x, MIN_HEIGHT, MAX_HEIGHT);
    if (height == Height()) return;
    Current().height = height;
    OnResized.Raise();
}

void Screen::SetCutouts(float bottom, float top) {
    Current().bottomCutout = bottom;
    Current().topCutout = top;
}
