#pragma once

#include "engine/scene/component.h"

// A shape that follows its object's pose and scale, on its object's layer. Set its fields before it
// is enabled; switch it with SetEnabled. One that rests costs nothing per step.
class Collider : public Component {
public:
    Vec3 center;

    bool IsTrigger() const { return trigger; }
    // A trigger stops nothing. It reports OnTriggerEnter, Stay and Exit, to the components of both
    // objects, for every collider of a layer that meets its own.
    Collider& SetTrigger(bool value = true);

private:
    bool trigger = false;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size, Vec3 boxCenter = {}) : size(size) { center = boxCenter; }

    Vec3 size;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius) : radius(radius) {}

    float radius;
};
