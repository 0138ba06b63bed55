#pragma once

#include <memory>

#include "engine/scene/component.h"

class Motion;

// Lets physics move its object, with the collider on the same object as its shape (without a solid one
// it falls through everything). It starts kinematic: left where rules and tweens put it, at no cost.
// While something else moves it, it gathers no speed. A solid contact reports OnCollision to both objects.
class Rigidbody : public Component {
public:
    float mass = 1;
    bool useGravity = true;
    float bounciness = 0.2f;

    Rigidbody();
    ~Rigidbody() override;

    void SetKinematic(bool value);
    // Acts for one step.
    void AddForce(Vec3 force);
    Vec3 Velocity() const;
    // What it starts with when it stops being kinematic: a hop and a tumble (degrees per second).
    // If a tween is still moving it then, they wait until the tween lets go.
    Vec3 releaseVelocity, releaseSpin;

private:
    void OnEnable() override;
    void OnDisable() override;
    void RefreshMotion();

    std::unique_ptr<Motion> motion;
    bool kinematic = true;
};
