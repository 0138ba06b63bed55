#pragma once

#include "engine/math.h"
#include "engine/scene/ref.h"

class Button;
class Playthrough;

// The one thing with which a player acts. Each move takes its steps.
class Finger {
public:
    explicit Finger(Playthrough& run) : run(run) {}

    void Tap(Vec2 point);
    // False, and no step, if the button cannot be pressed now.
    bool Press(Ref<Button> button);
    void Drag(Vec2 from, Vec2 to, int steps);
    // One step of a drag that goes on until Lift. It comes down again when it runs out of screen.
    void Slide(float distance);
    void Lift();

private:
    Playthrough& run;
};
