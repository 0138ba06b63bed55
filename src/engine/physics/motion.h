#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

// How a rigid body moves while it is live and not kinematic. It shares its object with rules and tweens:
// in a step in which they have moved or turned it, physics leaves that part of the pose alone. A moving
// parent does not count; it just carries the body along.
class Motion : public Entity {
public:
    Rigidbody& body;
    Vec3 velocity;
    Vec3 spin; // radians per second
    Vec3 force;

    explicit Motion(Rigidbody& body) : body(body) {}

    // Opens a step. True if something other than gravity has acted on the body since the last one.
    bool NoticeOutsideChanges();
    bool IsHeld() const { return positionHeld; }
    bool IsLost() const;
    // Empty for a body that falls through everything.
    ColliderProxy* SolidCollider() const;

    // Adds this step's gravity and force to the velocity.
    void Accelerate(float seconds);
    void FlyFreely(float seconds);
    void MoveTo(Vec3 position, Quat rotation);

private:
    void Begin();
    void RememberPose(Vec3 position);

    std::vector<Ref<Collider>> colliders;
    Vec3 lastPosition, lastLocalPosition;
    Quat lastLocalRotation = NO_ROTATION;
    bool begun = false, positionHeld = false, rotationHeld = false;
};
