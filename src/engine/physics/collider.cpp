/*
 * Ties a collider's presence in the 3D world to its proxy, which is made on enabling, marked stale
 * on moving and destroyed on disabling.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/collider_index.h"

Collider::Collider() = default;
Collider::~Collider() = default;

Collider& Collider::SetTrigger(bool value) {
    // To the world it is a new collider, which meets everything anew.
    if (std::exchange(trigger, value) != value && proxy) OnEnable();
    return *this;
}

void Collider::OnEnable() {
    proxy = std::make_unique<ColliderProxy>(*this);
}

void Collider::OnDisable() {
    proxy.reset();
}

void Collider::OnMoved() {
    if (proxy) ColliderIndex::Current().MarkStale(*proxy);
}

Vec3 BoxCollider::HalfExtents(Vec3 scale) const {
    return glm::abs(size) * scale / 2.f;
}

Vec3 SphereCollider::HalfExtents(Vec3 scale) const {
    // The largest scale wins, so a sphere stays round: radius 0.5 at scale (1, 2, 3) gives 1.5.
    return Vec3{std::abs(radius) * std::max({scale.x, scale.y, scale.z})};
}
