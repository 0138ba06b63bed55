/*
 * Converts between angles in degrees and rotations, and doubles to ints, with the edge cases
 * settled.
 */
#include "engine/math.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

float WrapDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    const float wrapped = degrees < 0 ? degrees + 360 : degrees;
    // A tiny negative angle plus 360 rounds to 360 itself, which must become 0.
    return wrapped >= 360 ? 0 : wrapped;
}

} // namespace

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, UP) * glm::angleAxis(radians.x, RIGHT) *
           glm::angleAxis(radians.z, FORWARD);
}

Vec3 ToEuler(Quat rotation) {
    // The columns are where the rotation takes right, up and forward.
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = WrapDegrees(std::atan2(-axes[2].y, level));
    // Looking straight up or down, the y and z turns are about the same axis.
    if (level < 1e-4f) return {pitch, WrapDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {pitch, WrapDegrees(std::atan2(axes[2].x, axes[2].z)),
            WrapDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat LookRotation(Vec3 direction) {
    // Minus, since a positive turn about x tips forward downwards.
    const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
    const float yaw = std::atan2(direction.x, direction.z);
    return glm::angleAxis(yaw, UP) * glm::angleAxis(pitch, RIGHT);
}

int ToInt(double value) {
    // NaN is tested first, since clamp would let it through to the cast, which is undefined for
    // it.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}
