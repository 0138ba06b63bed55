/*
 * Follows the live virtual camera of highest priority, and converts between world and screen. Each
 * Step stores that camera's position, rotation and field of view, mixed with the earlier view
 * while a blend runs. The focal length that the projections share comes from this stored view.
 */
#include "engine/render/camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"

namespace {

// What lies behind the camera is projected as if it were this far in front.
constexpr float MIN_DEPTH = 0.01f;

Ref<VirtualCamera> HighestPriority(Ref<VirtualCamera> favoured) {
    Ref<VirtualCamera> best = favoured && favoured->IsLive() ? favoured : nullptr;
    for (VirtualCamera* camera : VirtualCamera::AllLive()) {
        // The comparison is strict, so on equal priority the camera already shown stays.
        if (!best || camera->priority > best->priority) best = camera;
    }
    return best;
}

} // namespace

float Camera::FocalLength() {
    // The depth at which one world unit covers one screen unit; a field of view of 90 degrees
    // gives 540.
    return Screen::WIDTH / 2 / std::tan(glm::radians(Current().view.fieldOfView) / 2);
}

Mat4 Camera::ViewMatrix() {
    return glm::translate(glm::mat4_cast(glm::conjugate(Rotation())), -Position());
}

Mat4 Camera::ProjectionMatrix() {
    Mat4 projection{0};
    projection[0][0] = 2 * FocalLength() / Screen::WIDTH;
    projection[1][1] = 2 * FocalLength() / Screen::Height();
    projection[2][2] = (FAR_PLANE + NEAR_PLANE) / (FAR_PLANE - NEAR_PLANE);
    // Puts the depth into w, so that the divide maps the near plane to -1 and the far plane to 1.
    projection[2][3] = 1;
    projection[3][2] = -2 * FAR_PLANE * NEAR_PLANE / (FAR_PLANE - NEAR_PLANE);
    return projection;
}

Vec3 Camera::WorldToScreen(Vec3 point) {
    const Vec3 seen = glm::conjugate(Rotation()) * (point - Position());
    return {Screen::Size() / 2.f + Vec2{seen} * FocalLength() / std::max(seen.z, MIN_DEPTH), 0};
}

Vec3 Camera::ScreenToWorld(Vec2 point, float depth) {
    return Position() + ThroughScreen(point) * depth;
}

Ray Camera::ScreenToRay(Vec2 point) {
    return {Position(), glm::normalize(ThroughScreen(point))};
}

Ray Camera::PointerRay() {
    return ScreenToRay(Input::Position());
}

// With z at 1 before the rotation, the depth in ScreenToWorld is measured along the view's axis
// and not along the ray.
Vec3 Camera::ThroughScreen(Vec2 point) {
    return Rotation() * Vec3{(point - Screen::Size() / 2.f) / FocalLength(), 1};
}

void Camera::Step() {
    const Ref<VirtualCamera> best = HighestPriority(shown);
    if (!best) {
        blend = 1;
        return;
    }
    if (best != shown) {
        // A blend starts from the view as it is now, even halfway through another blend, so
        // nothing jumps. With no camera shown before, the new one is cut to at once.
        blendFrom = view;
        blend = shown ? 0 : 1;
        shown = best;
    }
    if (!Engine::IsHeld()) blend += Time::STEP / BLEND_SECONDS;
    // Summed float steps can end just short of 1, so the last bit is snapped.
    if (blend > 1 - Time::TOLERANCE) blend = 1;

    view = {best->GetObject().Position(), best->GetObject().Rotation(), best->fieldOfView};
    if (!IsBlending()) return;
    const float t = ApplyEase(Ease::InOutSine, blend);
    view = {glm::mix(blendFrom.position, view.position, t),
            glm::normalize(glm::slerp(blendFrom.rotation, view.rotation, t)),
            glm::mix(blendFrom.fieldOfView, view.fieldOfView, t)};
}
