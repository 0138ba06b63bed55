#pragma once

#include <array>

#include "core/data/gun_part_types.h"
#include "engine/scene/object.h"

// The gun that lies in a take-apart case: four parts, each held by a screw. All carry a rigid body, and the
// parts a collider.
class GunBodyController : public Component {
public:
    static constexpr int PART_COUNT = 4;
    static constexpr GateGunPartType ORDER[PART_COUNT] = {GateGunPartType::Magazine, GateGunPartType::Barrel,
                                                          GateGunPartType::Scope, GateGunPartType::Body};
    // A screw's local x while it is tight. It backs out along -x.
    static constexpr float TIGHT_SCREW_X = -0.175f;

    // In the order in which they come off.
    std::array<Ref<Object>, PART_COUNT> gunScrews, gunParts;
};
