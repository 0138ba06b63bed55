#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/system.h"

struct RaycastHit {
    Ref<Object> object;
    Vec3 point;
    float distance;
};

// The 3D world. Contacts are gathered during its step and delivered afterwards in a repeatable order.
// Rays and overlaps see triggers, and see colliders made or moved earlier in the same step.
class Physics : public System<Physics> {
public:
    static constexpr float UNLIMITED = 1e4f;

    Physics();
    ~Physics();

    // No two layers meet until this says so.
    static void LetLayersMeet(int layer, LayerMask others);
    // Small fast triggers of this layer (shots) meet whatever lies on their way since the last step,
    // nearest first, so they cannot skip a thin gate. The way starts anew whenever one is enabled, from
    // where it stands at the end of that step's updates.
    static void SweepLayer(int layer);

    // The nearest hit. A collider that the ray starts inside is ignored.
    static std::optional<RaycastHit> Raycast(Ray ray, float maxDistance = UNLIMITED,
                                             LayerMask layers = ALL_LAYERS);
    // The objects whose colliders touch this unrotated box, in a repeatable order.
    static std::vector<Ref<Object>> OverlapBox(Vec3 center, Vec3 halfExtents, LayerMask layers = ALL_LAYERS);

    void Step();
    // Between the updates, which place new shots, and the tweens, which send them off.
    void StartSweeps();

private:
    struct World;

    std::unique_ptr<World> world;
};
