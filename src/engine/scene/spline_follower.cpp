/*
 * Turns a distance along the path into a position and a heading. Each update advances the
 * distance, and MoveTo clamps it to the path's length.
 */
#include "engine/scene/spline_follower.h"

#include <algorithm>

#include "engine/scene/game_time.h"
#include "engine/scene/object.h"

void SplineFollower::OnUpdate() {
    MoveTo(distance + followSpeed * Time::Delta());
}

void SplineFollower::MoveTo(double newDistance) {
    distance = std::clamp<double>(newDistance, 0, Length());
    float left = static_cast<float>(distance);
    size_t next = 1;
    // With stretches of 3 and 4, a distance of 5 passes the first and leaves 2 in the second. The
    // last stretch is not passed, so rounding cannot carry `next` off the end.
    for (; next + 1 < path.size() && left > glm::distance(path[next - 1], path[next]); ++next) {
        left -= glm::distance(path[next - 1], path[next]);
    }
    const Vec3 direction = glm::normalize(path[next] - path[next - 1]);
    GetObject().SetPosition(path[next - 1] + direction * left).SetRotation(LookRotation(direction));
}

float SplineFollower::Length() const {
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
    return length;
}
