#pragma once

#include <memory>
#include <vector>

#include "engine/physics/layer_mask.h"
#include "engine/scene/component.h"
#include "engine/system.h"

// A solid shape in the world's x-y plane that follows its object's pose and scale; its z is ignored.
// It stands still unless its object has a Rigidbody2D. Set its fields before it is enabled. The start of
// a contact reports OnCollision to the components of both objects.
class Collider2D : public Component {
public:
    Vec2 center;
    float friction = 0.2f, bounciness = 0;
};

class CircleCollider2D : public Collider2D {
public:
    explicit CircleCollider2D(float radius) : radius(radius) {}

    float radius;
};

class BoxCollider2D : public Collider2D {
public:
    explicit BoxCollider2D(Vec2 size) : size(size) {}

    Vec2 size;
};

// Lets 2D physics move its object, which keeps its z. While something else moves it, it gathers no speed.
class Rigidbody2D : public Component {
public:
    float mass = 1, gravityScale = 1, linearDamping = 0;
    bool fixedRotation = false;

    // Acts for one step.
    void AddForce(Vec2 force);
    Vec2 Velocity() const;
};

// The 2D world of the peg board. Contacts are delivered after its step, in a repeatable order.
class Physics2D : public System<Physics2D> {
public:
    Physics2D();
    ~Physics2D();

    // All layers meet until this says otherwise. Call it before the colliders are enabled.
    static void KeepLayersApart(int layer, LayerMask others);
    // The nearest object whose collider holds the point where the ray meets that object's x-y plane.
    static Ref<Object> IntersectRay(Ray ray, LayerMask layers);

    void Step();
};
