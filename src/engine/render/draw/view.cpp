/*
 * Builds the views that things are drawn from, compares them, and derives from a view the planes
 * and fog distances that Frustum tests boxes against.
 */
#include "engine/render/draw/view.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

View View::OfWorld() {
    const auto& lights = DirectionalLight::AllLive();
    const auto& atmospheres = Atmosphere::AllLive();
    View view{.viewProjection = Camera::ProjectionMatrix() * Camera::ViewMatrix(),
              .eye = Camera::Position(),
              .rotation = Camera::Rotation(),
              .atmosphere = atmospheres.empty() ? Atmosphere{} : *atmospheres.back()};
    if (!lights.empty()) {
        // A light's forward points the way it shines, so the sun lies the opposite way.
        view.toSun = -lights.back()->GetObject().Forward();
        view.sunLight = lights.back()->color;
    }
    return view;
}

View View::OfScreen() {
    View view;
    // Written column by column: x = 0 goes to -1 and x = WIDTH to 1, and depth is flattened to 0.
    view.viewProjection = {{2 / Screen::WIDTH, 0, 0, 0}, {0, 2 / Screen::Height(), 0, 0}, {}, {-1, -1, 0, 1}};
    return view;
}

bool View::LooksLike(const View& other) const {
    const Atmosphere &air = atmosphere, &otherAir = other.atmosphere;
    return viewProjection == other.viewProjection && eye == other.eye && rotation == other.rotation &&
           toSun == other.toSun && sunLight == other.sunLight && air.zenith == otherAir.zenith &&
           air.horizon == otherAir.horizon && air.lightFromSky == otherAir.lightFromSky &&
           air.lightFromGround == otherAir.lightFromGround && air.fogStart == otherAir.fogStart &&
           air.fogEnd == otherAir.fogEnd;
}

Frustum::Frustum(const View& view)
    : eye(view.eye),
      forward(view.rotation * FORWARD),
      fadeStart(glm::mix(view.atmosphere.fogEnd, view.atmosphere.fogStart, Atmosphere::FADE_SHARE)),
      fogEnd(view.atmosphere.fogEnd) {
    // A point is in view if its clip x and y lie between -w and w, which gives four planes facing
    // inwards. They are not normalised, because Shows needs just the sign.
    const Mat4 rows = glm::transpose(view.viewProjection);
    sides = {rows[3] + rows[1], rows[3] + rows[0], rows[3] - rows[0], rows[3] - rows[1]};
}
