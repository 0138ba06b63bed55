/*
 * Gives 2D colliders and rigid bodies their physics counterparts while enabled and takes them away
 * on disabling. A move only marks the counterpart stale; it catches up in World2D's Refresh, at
 * the start of a step or before a ray query, so a query also sees moves made since the last step.
 */
#include "engine/physics/physics_2d.h"

#include <limits>

#include "engine/physics/physics_common.h"
#include "engine/physics/world_2d.h"
#include "engine/scene/game_time.h"

Collider2D::Collider2D() = default;
Collider2D::~Collider2D() = default;

void Collider2D::OnEnable() {
    Listed::OnEnable();
    fixture = std::make_unique<Fixture2D>(*this);
}

void Collider2D::OnDisable() {
    Listed::OnDisable();
    fixture.reset();
}

void Collider2D::OnMoved() {
    if (fixture) fixture->MarkStale();
}

Rigidbody2D::Rigidbody2D() = default;
Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::AddForce(Vec2 force) {
    if (body) body->AddForce(force);
}

Vec2 Rigidbody2D::Velocity() const {
    return body ? FromBox2D(body->Native().GetLinearVelocity()) : Vec2{};
}

void Rigidbody2D::OnEnable() {
    body = std::make_unique<Body2D>(GetObject(), this);
    body->MarkStale();
    RehomeColliders();
}

void Rigidbody2D::OnDisable() {
    // Box2D destroys a body's fixtures along with it, so the colliders are rehomed while the old
    // body still exists.
    RehomeColliders();
    body.reset();
}

void Rigidbody2D::OnMoved() {
    if (body) body->MarkStale();
}

void Rigidbody2D::RehomeColliders() {
    for (const Ref<Collider2D> collider : ComponentsOn<Collider2D>(GetObject())) {
        if (collider->fixture) collider->fixture->Rehome();
    }
}

Physics2D::Physics2D() : world(std::make_unique<World2D>()) {}
Physics2D::~Physics2D() = default;

void Physics2D::KeepLayersApart(int layer, LayerMask others) {
    Current().world->layersApart.Add(layer, others);
}

Ref<Object> Physics2D::IntersectRay(Ray ray, LayerMask layers) {
    // Such a ray runs parallel to the objects' planes, and the division below would be by zero.
    if (ray.direction.z == 0) return nullptr;
    Current().world->Refresh();

    Ref<Object> nearest;
    float reach = std::numeric_limits<float>::max();
    for (const Collider2D* collider : Collider2D::AllLive()) {
        Object& object = collider->GetObject();
        if (!(layers & MaskOf(object.layer))) continue;
        // From z -10 with direction z 0.5, an object at z 0 gives 20 and becomes the reach; one at
        // z 5 gives 30 and is skipped.
        const float along = (object.Position().z - ray.origin.z) / ray.direction.z;
        if (along < 0 || along >= reach ||
            !collider->fixture->Contains(Vec2{ray.origin + ray.direction * along}))
            continue;
        nearest = object;
        reach = along;
    }
    return nearest;
}

void Physics2D::Step() {
    world->Step(Time::Delta());
}
