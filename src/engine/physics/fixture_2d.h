#pragma once

#include <memory>

#include "engine/physics/body_2d.h"

// A 2D collider as Box2D knows it, from being switched on until being switched off. It hangs on the body
// of its object's Rigidbody2D, or else on a standing body of its own.
class Fixture2D : public Entity {
public:
    explicit Fixture2D(Collider2D& collider);
    ~Fixture2D() override;

    static Collider2D& ColliderOf(b2Fixture& native);

    void MarkStale();
    // Its object has gained or lost a live Rigidbody2D.
    void Rehome();
    // Catches up with its object's pose and scale.
    void Refresh();
    bool Contains(Vec2 point) const { return fixture->TestPoint(ToBox2D(point)); }

private:
    // In the frame of the body.
    struct Outline {
        Vec2 center, halfExtents;
    };

    void Attach();
    void Detach();
    Outline Measure() const;
    void Shape(b2Shape& shape) const;

    Collider2D& collider;
    std::unique_ptr<Body2D> ownBody;
    Ref<Body2D> body;
    b2Fixture* fixture = nullptr; // dies with the body
    Outline outline;
    bool stale = false;
};
