#pragma once

#include <memory>

#include "engine/scene/component.h"

class ColliderProxy;

// A shape that follows its object's pose and scale, on its object's layer. Set its fields before it
// is enabled; switch it with SetEnabled. One that rests costs nothing per step.
class Collider : public Component {
public:
    Vec3 center;

    ~Collider() override;

    bool IsTrigger() const { return trigger; }
    // A trigger stops nothing. It reports OnTriggerEnter, Stay and Exit, to the components of both
    // objects, for every collider of a layer that meets its own.
    Collider& SetTrigger(bool value = true);

protected:
    Collider();

private:
    friend class ColliderProxy;
    friend class Motion;

    virtual bool IsRound() const = 0;
    virtual Vec3 HalfExtents(Vec3 scale) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    std::unique_ptr<ColliderProxy> proxy;
    bool trigger = false;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size, Vec3 boxCenter = {}) : size(size) { center = boxCenter; }

    Vec3 size;

private:
    bool IsRound() const override { return false; }
    Vec3 HalfExtents(Vec3 scale) const override;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius) : radius(radius) {}

    float radius;

private:
    bool IsRound() const override { return true; }
    Vec3 HalfExtents(Vec3 scale) const override;
};
