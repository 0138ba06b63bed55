#pragma once

#include "engine/scene/component.h"

class VirtualCamera;

// The runner comes up behind the cabinet, whose cameras look at its front. The first of them to be
// shown therefore starts from where the view is, and sweeps round the cabinet to its own place.
// It belongs on the cabinet's section.
class ArrivalFlight : public Component {
public:
    Ref<VirtualCamera> watchCamera, bagCamera;

private:
    // A place on the way round: an angle from behind the cabinet, a distance from it and a height.
    struct Orbit {
        float degrees, radius, height;
    };

    void OnUpdate() override;

    void Fly(Ref<VirtualCamera> camera, float seconds);
    Orbit OrbitOf(Vec3 position) const;
    void Pose(Object& camera, float progress) const;

    Orbit from{}, to{};
};
