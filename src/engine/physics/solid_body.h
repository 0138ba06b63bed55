#pragma once

#include <memory>

#include "engine/physics/collider_proxy.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/motion.h"

class btCollisionShape;
class btDiscreteDynamicsWorld;
class btRigidBody;

// A solid collider while it takes part in Bullet's simulation: either a body that moves, or something
// near one that stands in its way.
class SolidBody {
public:
    // Without a motion it stands still.
    SolidBody(btDiscreteDynamicsWorld& world, ColliderProxy& proxy, Motion* motion, LayerMask meets);
    ~SolidBody();

    ColliderProxy* Proxy() const { return proxy.Get(); }
    // False once its collider or its motion is gone, or the collider has changed size or layer.
    bool IsCurrent() const;
    bool IsMoving() const { return moving; }
    float Speed() const { return glm::length(motion->velocity); }
    bool IsAwake() const;
    void Wake();

    // Goes where its collider is now. True if that is somewhere else.
    bool FollowCollider();
    void BeforeStep(float seconds);
    void AfterStep();

private:
    void SetUpMoving();

    btDiscreteDynamicsWorld& world;
    Ref<ColliderProxy> proxy;
    Ref<Motion> motion;
    const bool moving;
    const int layer;
    Volume volume;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> body;
};
