/*
 * Keeps a Motion only while the component is live and not kinematic: enabling, disabling and
 * SetKinematic all go through RefreshMotion, and without a Motion forces are dropped and the
 * velocity reads as zero.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/dynamics.h"
#include "engine/physics/motion.h"

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::SetKinematic(bool value) {
    if (std::exchange(kinematic, value) != value) RefreshMotion();
}

void Rigidbody::AddForce(Vec3 force) {
    if (motion) motion->force += force;
}

Vec3 Rigidbody::Velocity() const {
    return motion ? motion->velocity : Vec3{};
}

void Rigidbody::OnEnable() {
    RefreshMotion();
}

void Rigidbody::OnDisable() {
    RefreshMotion();
}

void Rigidbody::RefreshMotion() {
    motion = IsLive() && !kinematic ? std::make_unique<Motion>(*this) : nullptr;
    if (motion) Dynamics::Current().Add(*motion);
}
