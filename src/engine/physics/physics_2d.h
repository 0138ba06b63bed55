#pragma once

#include <memory>
#include <vector>

#include "engine/physics/layer_mask.h"
#include "engine/scene/listed.h"
#include "engine/system.h"

class Body2D;
class Fixture2D;
class World2D;

// A solid shape in the world's x-y plane that follows its object's pose and scale; its z is ignored.
// It stands still unless its object has a Rigidbody2D. Set its fields before it is enabled. The start of
// a contact reports OnCollision to the components of both objects.
class Collider2D : public Listed<Collider2D> {
public:
    Vec2 center;
    float friction = 0.2f, bounciness = 0;

    ~Collider2D() override;

protected:
    Collider2D();

private:
    friend class Fixture2D;
    friend class Physics2D;
    friend class Rigidbody2D;

    virtual bool IsRound() const = 0;
    virtual Vec2 HalfExtents() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    std::unique_ptr<Fixture2D> fixture;
};

class CircleCollider2D : public Collider2D {
public:
    explicit CircleCollider2D(float radius) : radius(radius) {}

    float radius;

private:
    bool IsRound() const override { return true; }
    Vec2 HalfExtents() const override { return Vec2{radius}; }
};

class BoxCollider2D : public Collider2D {
public:
    explicit BoxCollider2D(Vec2 size) : size(size) {}

    Vec2 size;

private:
    bool IsRound() const override { return false; }
    Vec2 HalfExtents() const override { return size / 2.f; }
};

// Lets 2D physics move its object, which keeps its z. While something else moves it, it gathers no speed.
class Rigidbody2D : public Component {
public:
    float mass = 1, gravityScale = 1, linearDamping = 0;
    bool fixedRotation = false;

    Rigidbody2D();
    ~Rigidbody2D() override;

    // Acts for one step.
    void AddForce(Vec2 force);
    Vec2 Velocity() const;

private:
    friend class Fixture2D;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void RehomeColliders();

    std::unique_ptr<Body2D> body;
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

private:
    std::unique_ptr<World2D> world;
};
