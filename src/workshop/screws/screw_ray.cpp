/*
 * Casts from 10 units above the point and against the screw layer alone, so objects on other
 * layers can't hide a screw; a miss gives null.
 */
#include "workshop/screws/screw_ray.h"

#include "core/layers.h"
#include "engine/physics/physics.h"
#include "workshop/screws/screw_controller.h"

Ref<ScrewController> FindScrewAt(Vec3 point, Vec3 direction) {
    constexpr float START_HEIGHT = 10;
    const auto hit =
        Physics::Raycast({point + UP * START_HEIGHT, direction}, Physics::UNLIMITED, MaskOf(Layers::SCREW));
    return hit ? hit->object->Get<ScrewController>() : nullptr;
}
