/*
 * Answers ray and box queries and runs the physics step, all over one index. Queries refresh the
 * index first, so they see what has moved since the last step, and they settle ties or order by
 * proxy id to stay repeatable. Step moves the bodies, refreshes, checks the triggers and delivers
 * the contacts last, when handlers may change the scene.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/dynamics.h"
#include "engine/physics/triggers.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"

struct Physics::World {
    // Comes first, because the dynamics keep a reference to it.
    ColliderIndex index;
    Dynamics dynamics{index};
    Triggers triggers{index};
    ContactQueue contacts;
};

Physics::Physics() : world(std::make_unique<World>()) {}
Physics::~Physics() = default;

void Physics::LetLayersMeet(int layer, LayerMask others) {
    Current().world->index.meetingLayers.Add(layer, others);
}

void Physics::SweepLayer(int layer) {
    // A collider is queued for a sweep start only when it enters its tree, so name the layer
    // before its colliders are switched on.
    Current().world->index.sweptLayers |= MaskOf(layer);
}

std::optional<RaycastHit> Physics::Raycast(Ray ray, float maxDistance, LayerMask layers) {
    if (ray.direction == Vec3{} || maxDistance <= 0) return std::nullopt;
    ray.direction = glm::normalize(ray.direction);
    ColliderIndex& index = Current().world->index;
    index.Refresh();

    const ColliderProxy* nearest = nullptr;
    float reach = std::min(maxDistance, UNLIMITED);
    for (const ColliderProxy* proxy : index.Along(ray.origin, ray.origin + ray.direction * reach, layers)) {
        const std::optional<float> distance = proxy->volume.DistanceAlong(ray);
        if (!distance || *distance > reach) continue;
        // The reach shrinks to the best hit so far. With hits at 5, 3 and 3, the 5 gives way and
        // the lower id keeps the 3.
        if (nearest && *distance == reach && nearest->id < proxy->id) continue;
        nearest = proxy;
        reach = *distance;
    }
    if (!nearest) return std::nullopt;
    return RaycastHit{nearest->GetObject(), ray.origin + ray.direction * reach, reach};
}

std::vector<Ref<Object>> Physics::OverlapBox(Vec3 center, Vec3 halfExtents, LayerMask layers) {
    ColliderIndex& index = Current().world->index;
    index.Refresh();
    const Volume box{.center = center, .halfExtents = glm::abs(halfExtents)};
    // Copied, because the index's own list is const and reused by the next search.
    ColliderIndex::Found near = index.Within(box.Bounds(), layers);
    std::ranges::sort(near, {}, &ColliderProxy::id);

    std::vector<Ref<Object>> objects;
    for (const ColliderProxy* proxy : near) {
        const Ref<Object> object = proxy->GetObject();
        if (box.Touches(proxy->volume) && std::ranges::count(objects, object) == 0) objects.push_back(object);
    }
    return objects;
}

void Physics::Step() {
    // For shots that a tween or a start has switched on.
    StartSweeps();
    world->dynamics.Step(Time::Delta(), world->contacts);
    // Takes in the poses that dynamics has just set, before the triggers are checked.
    world->index.Refresh();
    world->triggers.Step(world->contacts);
    world->contacts.Deliver();
}

void Physics::StartSweeps() {
    world->index.StartSweeps();
}
