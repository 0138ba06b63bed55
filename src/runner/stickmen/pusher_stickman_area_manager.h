#pragma once

#include "engine/scene/component.h"

class Collider;
class PusherStickmanController;

// The stretch of road on which the runner sets a pusher off, once.
class PusherStickmanAreaManager : public Component {
public:
    Ref<Collider> AreaCollider;
    Ref<PusherStickmanController> pusherStickmanController;

    void OnTriggerEnter(Object& other) override;
};
