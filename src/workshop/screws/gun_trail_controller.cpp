/*
 * Looks for a screw along the trail's forward direction on each update and sets the local height
 * by that screw's type, with x and z held at their values from creation.
 */
#include "workshop/screws/gun_trail_controller.h"

#include "workshop/screws/screw_controller.h"
#include "workshop/screws/screw_ray.h"

void GunTrailController::OnCreate() {
    initialX = GetObject().LocalPosition().x;
    initialZ = GetObject().LocalPosition().z;
}

void GunTrailController::OnUpdate() {
    Object& trail = GetObject();
    const Ref<ScrewController> screw = FindScrewAt(trail.Position(), trail.Forward());
    // Over a gap between screws the last height stays.
    if (!screw) return;
    const bool isOverGate = screw->currentScrewType == ScrewController::ScrewType::OnGate;
    trail.SetLocalPosition({initialX, isOverGate ? OVER_GATE : OVER_ROAD, initialZ});
}
