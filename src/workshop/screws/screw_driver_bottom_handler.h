#pragma once

#include "engine/scene/object.h"
#include "workshop/screws/screw_controller.h"
#include "workshop/screws/screw_ray.h"

// One bit of a screwdriver.
class ScrewDriverBottomHandler : public Component {
public:
    // Empty if there is no screw under it.
    Ref<ScrewController> GetDetectedScrew() const {
        return FindScrewAt(GetObject().Position(), -GetObject().Up());
    }
};
