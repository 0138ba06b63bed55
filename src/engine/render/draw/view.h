#pragma once

#include <array>

#include "engine/render/lighting.h"

// A box along the world's axes.
struct Bounds {
    Vec3 center, extent;

    static Bounds Of(Vec3 localMin, Vec3 localMax, const Mat4& toWorld) {
        const Vec3 half = (localMax - localMin) * 0.5f;
        return {toWorld * glm::vec4{localMin + half, 1}, glm::abs(Vec3{toWorld[0]}) * half.x +
                                                             glm::abs(Vec3{toWorld[1]}) * half.y +
                                                             glm::abs(Vec3{toWorld[2]}) * half.z};
    }
};

// From where, and in what light, something is drawn.
struct View {
    // Through the camera, in the live light and atmosphere or else the default ones.
    static View OfWorld();
    // Screen units, flat.
    static View OfScreen();

    // Whether both show what is drawn alike: from the same place, in the same light and air.
    bool LooksLike(const View& other) const;

    Mat4 viewProjection{1};
    Vec3 eye;
    Quat rotation = NO_ROTATION;
    Vec3 toSun = glm::normalize(Vec3{-0.35f, 0.8f, -0.5f});
    Color sunLight = DirectionalLight{}.color;
    Atmosphere atmosphere;
};

// The part of the world that a view shows before the fog closes.
class Frustum {
public:
    explicit Frustum(const View& view);

    // Along the view's forward axis.
    float DepthOf(Vec3 point) const { return glm::dot(point - eye, forward); }

    bool ReachesIntoFade(const Bounds& bounds) const {
        return DepthOf(bounds.center) + glm::dot(bounds.extent, glm::abs(forward)) > fadeStart;
    }

    // A `drawDistance` of 0 is no limit.
    bool Shows(const Bounds& bounds, float drawDistance = 0) const {
        const float nearest = DepthOf(bounds.center) - glm::dot(bounds.extent, glm::abs(forward));
        if (nearest > fogEnd || (drawDistance > 0 && nearest > drawDistance)) return false;
        for (const glm::vec4& side : sides) {
            const Vec3 inwards{side};
            const float inside =
                glm::dot(inwards, bounds.center) + glm::dot(glm::abs(inwards), bounds.extent);
            // Written so that a pose that is not a number is left out too.
            if (!(inside + side.w >= 0)) return false;
        }
        return true;
    }

private:
    Vec3 eye, forward;
    float fadeStart, fogEnd;
    std::array<glm::vec4, 4> sides;
};
