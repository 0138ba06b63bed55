#pragma once

#include "engine/scene/listed.h"
#include "engine/system.h"

// A place to look from, along its object's forward axis. Of the live ones, the highest priority is shown.
class VirtualCamera : public Listed<VirtualCamera> {
public:
    int priority = 0;
    // Degrees across the screen's width, so a taller screen sees more above and below.
    float fieldOfView = 40;
};

// The view. It follows the virtual camera that is shown, and glides over when another takes its place.
// When the one it followed is gone (a new scene), it cuts.
class Camera : public System<Camera> {
public:
    static constexpr float BLEND_SECONDS = 0.6f;
    static constexpr float NEAR_PLANE = 0.5f, FAR_PLANE = 400;

    static Vec3 Position() { return Current().view.position; }
    static Quat Rotation() { return Current().view.rotation; }
    static bool IsBlending() { return Current().blend < 1; }
    static Mat4 ViewMatrix();
    static Mat4 ProjectionMatrix();

    // x and y in screen units, z 0. Finite also for a point behind the camera.
    static Vec3 WorldToScreen(Vec3 point);
    // `depth` is measured along the view's forward axis.
    static Vec3 ScreenToWorld(Vec2 point, float depth);
    static Ray ScreenToRay(Vec2 point);
    static Ray PointerRay();

    void Step();

private:
    struct View {
        Vec3 position;
        Quat rotation = NO_ROTATION;
        float fieldOfView = 40;
    };

    // How far in front of the eye the screen would stand, in screen units.
    static float FocalLength();
    // From the eye to what is seen at that point at a depth of 1.
    static Vec3 ThroughScreen(Vec2 point);

    View view, blendFrom;
    float blend = 1;
    Ref<VirtualCamera> shown;
};
