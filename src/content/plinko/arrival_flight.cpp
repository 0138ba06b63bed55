/*
 * Watches two cameras until one has a priority above zero, the watch camera being asked first,
 * then flies that one in. The start and the end are stored as orbits about the section, and a
 * tween calls Pose with a progress from 0 to 1 to place the camera between them.
 */
#include "content/plinko/arrival_flight.h"

#include <cmath>

#include "content/plinko/cabinet.h"
#include "engine/render/camera.h"

namespace {

// The first ends just before the lid opens. The second has no coins to wait for.
constexpr float WATCH_SECONDS = 1.9f, BAG_SECONDS = 1;
// Halfway it swings out and up, so that the whole cabinet is in view.
constexpr float SWING_OUT = 8, SWING_UP = 7;

} // namespace

void ArrivalFlight::OnUpdate() {
    if (watchCamera->priority > 0) {
        Fly(watchCamera, WATCH_SECONDS);
    } else if (bagCamera->priority > 0) {
        Fly(bagCamera, BAG_SECONDS);
    }
}

void ArrivalFlight::Fly(Ref<VirtualCamera> camera, float seconds) {
    // Polling stops with the first flight, and nothing here resumes it.
    SetUpdating(false);
    from = OrbitOf(Camera::Position());
    // Has to be read before pose(0) moves this same object to the start.
    to = OrbitOf(camera->GetObject().Position());
    const auto pose = [this, camera](float progress) { Pose(camera->GetObject(), progress); };
    pose(0);
    AnimateValue(0, 1, pose).Over(seconds).Eased(Ease::InOutSine).InRealTime();
}

ArrivalFlight::Orbit ArrivalFlight::OrbitOf(Vec3 position) const {
    const Vec3 local = position - GetObject().Position();
    // 0 degrees lies at -z and 90 at +x. Pose undoes this with its sine and cosine.
    return {glm::degrees(std::atan2(local.x, -local.z)), std::hypot(local.x, local.z), local.y};
}

void ArrivalFlight::Pose(Object& camera, float progress) const {
    const float swing = std::sin(PI * progress);
    const float angle = glm::radians(glm::mix(from.degrees, to.degrees, progress));
    const float radius = glm::mix(from.radius, to.radius, progress) + SWING_OUT * swing;
    const float height = glm::mix(from.height, to.height, progress) + SWING_UP * swing;
    const Vec3 eye{radius * std::sin(angle), height, -radius * std::cos(angle)};
    // The gaze moves from the board's top to the camera's final height, so the flight ends looking
    // level.
    const Vec3 lookedAt = UP * glm::mix(Cabinet::BOARD_TOP, to.height, progress);
    camera.SetLocalPosition(eye).SetLocalRotation(LookRotation(lookedAt - eye));
}
