#pragma once

#include <vector>

#include "engine/scene/listed.h"

// A ribbon in `color` along the way its object has come, which narrows and fades towards its tail.
class Trail : public Listed<Trail, Tinted> {
public:
    struct Point {
        Vec3 position;
        double time;
    };

    float width = 0.2f;
    // How long, in game seconds, a point of it lasts.
    float seconds = 0.15f;

    void Clear() { points.clear(); }
    // Oldest first. The ribbon runs on from the last to where the object is now.
    const std::vector<Point>& Points() const { return points; }

private:
    void OnUpdate() override;
    void OnDisable() override;

    std::vector<Point> points;
};
