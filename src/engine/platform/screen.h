#pragma once

#include "engine/math.h"
#include "engine/scene/event.h"
#include "engine/system.h"

// Screen space: origin bottom left, y up, always 1080 units wide whatever the window's pixels.
class Screen : public System<Screen> {
public:
    static constexpr float WIDTH = 1080;
    static constexpr float MIN_HEIGHT = WIDTH * 16 / 9;
    static constexpr float MAX_HEIGHT = WIDTH * 21 / 9;

    struct Area {
        Vec2 corner, size;
    };

    static inline Event<> OnResized;

    static float Height() { return Current().height; }
    static Vec2 Size() { return {WIDTH, Height()}; }
    // The part that is clear of notches and rounded corners.
    static Area SafeArea();

    // Beyond 9:16 and 9:21 the height stops following, and the picture is letterboxed.
    static void FitWindow(Vec2 pixels);
    static void SetCutouts(float bottom, float top);

private:
    float height = MIN_HEIGHT;
    float bottomCutout = 0, topCutout = 0;
};
