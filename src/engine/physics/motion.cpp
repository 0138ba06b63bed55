#include "engine/physics/motion.h"

#include "engine/physics/physics_common.h"

namespace {

constexpr float TOP_SPEED = 60;

} // namespace

// Waits for the first step, so that a body's fields and pose may be set after it has been released.
void Motion::Begin() {
    colliders = ComponentsOn<Collider>(body.GetObject());
    velocity = body.releaseVelocity;
    spin = glm::radians(body.releaseSpin);
    RememberPose(body.GetObject().Position());
}

bool Motion::NoticeOutsideChanges() {
    if (!std::exchange(begun, true)) Begin();
    const Object& object = body.GetObject();
    const Vec3 position = object.Position();
    // A new parent changes the local position without moving anything.
    const bool moved = object.LocalPosition() != lastLocalPosition && Differs(position, lastPosition);
    const bool pushed = force != Vec3{};

    positionHeld = moved && !pushed;
    rotationHeld = positionHeld || object.LocalRotation() != lastLocalRotation;
    if (moved) velocity = body.releaseVelocity;
    if (rotationHeld) spin = glm::radians(body.releaseSpin);
    RememberPose(position);
    return moved || pushed || rotationHeld;
}

bool Motion::IsLost() const {
    return lastPosition.y < LOWEST_HEIGHT;
}

ColliderProxy* Motion::SolidCollider() const {
    for (const Ref<Collider> collider : colliders) {
        if (collider && collider->proxy && !collider->IsTrigger()) return collider->proxy.get();
    }
    return nullptr;
}

void Motion::Accelerate(float seconds) {
    if (positionHeld) return;
    if (body.useGravity) velocity.y -= GRAVITY * seconds;
    velocity += std::exchange(force, {}) * seconds / UsableMass(body.mass);
    const float speed = glm::length(velocity);
    if (speed > TOP_SPEED) velocity *= TOP_SPEED / speed;
}

void Motion::FlyFreely(float seconds) {
    Accelerate(seconds);
    const Quat rotation = body.GetObject().Rotation();
    rotationHeld |= spin == Vec3{};
    // A first-order turn, which is close enough for a tumble and needs no sines.
    MoveTo(lastPosition + velocity * seconds, rotation + Quat{0, spin * (seconds / 2)} * rotation);
}

void Motion::MoveTo(Vec3 position, Quat rotation) {
    if (positionHeld) return;
    body.GetObject().SetPosition(position);
    if (!rotationHeld) body.GetObject().SetRotation(rotation);
    RememberPose(position);
}

void Motion::RememberPose(Vec3 position) {
    lastPosition = position;
    lastLocalPosition = body.GetObject().LocalPosition();
    lastLocalRotation = body.GetObject().LocalRotation();
}
