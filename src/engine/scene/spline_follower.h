#pragma once

#include <vector>

#include "engine/scene/component.h"

// Carries its object along a path of straight stretches, facing the way it goes, and stops at the end.
class SplineFollower : public Component {
public:
    // At least two points, in the world.
    std::vector<Vec3> path;
    // World units per second.
    float followSpeed = 0;

    // How far along the path it is, from 0 to 1.
    float Percent() const { return static_cast<float>(distance / Length()); }
    void SetPercent(float percent) { MoveTo(static_cast<double>(percent) * Length()); }

private:
    void OnUpdate() override;
    void MoveTo(double newDistance);
    float Length() const;

    double distance = 0;
};
