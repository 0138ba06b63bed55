#include "engine/render/trail.h"

#include "engine/scene/game_time.h"
#include "engine/scene/object.h"

void Trail::OnUpdate() {
    std::erase_if(points, [this](const Point& point) { return Time::Now() - point.time > seconds; });
    const Vec3 position = GetObject().Position();
    if (points.empty() || points.back().position != position) points.push_back({position, Time::Now()});
}

// A pooled shot must not draw a streak from where it was last used.
void Trail::OnDisable() {
    Listed::OnDisable();
    Clear();
}
