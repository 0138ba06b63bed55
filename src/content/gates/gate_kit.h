#pragma once

#include "content/kit/parts.h"
#include "content/levels/piece.h"
#include "runner/gates/gate_controller.h"

// What the different kinds of gates are put together from.

// Two stand side by side on the road.
inline constexpr float GATE_WIDTH = 4.2f, GATE_HEIGHT = 5.2f;
// Where pictures and texts stand, just in front of the panel.
inline constexpr float GATE_FACE_Z = -0.1f;

GateLook LookIn(Color color);

// The tag, the trigger that the runner and its shots meet, and the burst when the gate is taken.
void AddGateTrigger(GateController& gate, const char* tag, float width = GATE_WIDTH);
// Posts, header, panel and ice, under a new GateModel. Returns the label on the header.
Text& AddGateFrame(GateController& gate, Color color, float width = GATE_WIDTH);
// A bar whose returned fill is the child of the whole meter.
Image& AddMeter(Object& parent, Vec2 size, Vec3 position, Color color);

// A bolt with a cross in its head, which faces -z and whose underside is the origin. Its shank is 2.5 long
// and its head 2 across.
Shape BoltShape(Color color);
// For a bolt that turns.
Template BoltSparks();
std::vector<Burst> Confetti(int count);

// The plate of screws on the floor before a gate, through which the screwdrivers hit it.
struct ScrewPlate {
    // Gates in the shooting half have none.
    bool exists = false;
    // The damage of one strike on one of its screws.
    float strength = 1;

    static ScrewPlate Read(Fields& fields, float gateZ);

    // `gap` is how far before the gate it ends.
    void AddTo(GateController& gate, float gap = USUAL_GAP) const;
    // Of the gate with its plate.
    Footprint Ground(float gap = USUAL_GAP) const;

    static constexpr float USUAL_GAP = 0.6f;
};
