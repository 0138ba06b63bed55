/*
 * Sets an endless scroll going once, its direction taken from `isSlowDownBand`.
 */
#include "runner/track/speed_band_controller.h"

#include "engine/scene/object.h"
#include "runner/track/band_scroll.h"

void SpeedBandController::OnStart() {
    ScrollBand(*this, GetObject().Get<MeshRenderer>(), isSlowDownBand ? 1 : -1, bandSpeed);
}
