#pragma once

#include "engine/scene/component.h"

// Lets physics move its object, with the collider on the same object as its shape (without a solid one
// it falls through everything). It starts kinematic: left where rules and tweens put it, at no cost.
// While something else moves it, it gathers no speed. A solid contact reports OnCollision to both objects.
class Rigidbody : public Component {
public:
    float mass = 1;
    bool useGravity = true;
    float bounciness = 0.2f;

    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool value);
    // Acts for one step.
    void AddForce(Vec3 force);
    Vec3 Velocity() const;
    // What it starts with when it stops being kinematic: a hop and a tumble (degrees per second).
    Vec3 releaseVelocity, releaseSpin;

private:
    bool kinematic = true;
};
