#pragma once

#include "runner/stickmen/stickman_items.h"

class Animator;
class Collider;
class GateController;

// A stickman whom a gate has brought along, and who stands just before it. He is not its child and may
// outlive it. From level 11 on he dresses up.
class GateStickmanController : public Component {
public:
    Ref<Animator> StickmanAnimator;
    Ref<Collider> StickmanCollider;
    StickmanItems items;

    bool IsDead() const { return isDead; }

protected:
    GateStickmanController() = default;

    void OnStart() override;

    // Empty if there is none within his reach.
    Ref<GateController> FindGate() const;
    void MarkDead();

private:
    bool isDead = false;
};
