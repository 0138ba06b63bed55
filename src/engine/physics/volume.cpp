#include "engine/physics/volume.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <limits>

namespace {

constexpr float TOUCHING_GAP = 1e-3f;
// Rounding leaves cracks between boxes that tile a floor, and a ray must not slip through one.
constexpr float RAY_SKIN = 2e-4f;
constexpr int MAX_ADVANCES = 16;

// Every volume is a sharp box with a skin around it: a sphere is all skin, a box has none.
struct Core {
    btBoxShape box;
    float skin;

    explicit Core(const Volume& volume)
        : box(ToBullet(volume.round ? Vec3{} : volume.halfExtents)),
          skin(volume.round ? volume.halfExtents.x : 0) {
        box.setMargin(0);
    }
};

std::optional<float> DistanceToSphere(Ray ray, float radius) {
    const float toNearest = -glm::dot(ray.origin, ray.direction);
    const Vec3 nearest = ray.origin + ray.direction * toNearest;
    const float halfChordSquared = radius * radius - glm::dot(nearest, nearest);
    if (halfChordSquared < 0) return std::nullopt;
    return toNearest - std::sqrt(halfChordSquared);
}

std::optional<float> DistanceToBox(Ray ray, Vec3 halfExtents) {
    float leave = std::numeric_limits<float>::max(), enter = -leave;
    for (int axis = 0; axis < 3; ++axis) {
        if (ray.direction[axis] == 0) {
            if (std::abs(ray.origin[axis]) > halfExtents[axis]) return std::nullopt;
            continue;
        }
        const float farSide = std::copysign(halfExtents[axis], ray.direction[axis]);
        enter = std::max(enter, (-farSide - ray.origin[axis]) / ray.direction[axis]);
        leave = std::min(leave, (farSide - ray.origin[axis]) / ray.direction[axis]);
    }
    return enter <= leave ? std::optional{enter} : std::nullopt;
}

} // namespace

btDbvtVolume Volume::Bounds() const {
    if (round) return btDbvtVolume::FromCR(ToBullet(center), halfExtents.x);
    return btDbvtVolume::FromCE(ToBullet(center),
                                btMatrix3x3{ToBullet(rotation)}.absolute() * ToBullet(halfExtents));
}

// Advances again and again by as much as the gap allows, so it cannot step over anything.
std::optional<float> Volume::Sweep(Vec3 way, const Volume& other) const {
    const Core moving{*this}, standing{other};
    // Worked out around the start, since floats are coarse at the far end of the track.
    btTransform movingPose{ToBullet(rotation)};
    const btTransform standingPose{ToBullet(other.rotation), ToBullet(other.center - center)};

    float share = 0;
    for (int advance = 0; advance < MAX_ADVANCES; ++advance) {
        movingPose.setOrigin(ToBullet(way * share));
        btGjkEpaSolver2::sResults nearest;
        if (!btGjkEpaSolver2::Distance(&moving.box, movingPose, &standing.box, standingPose,
                                       ToBullet(FORWARD), nearest)) {
            return share;
        }
        const float gap = nearest.distance - moving.skin - standing.skin;
        if (gap <= TOUCHING_GAP) return share;

        const Vec3 towards = FromBullet(nearest.witnesses[1] - nearest.witnesses[0]) / nearest.distance;
        const float approach = glm::dot(way, towards);
        if (approach * (1 - share) < gap) break;
        share += gap / approach;
    }
    return std::nullopt;
}

std::optional<float> Volume::DistanceAlong(Ray ray) const {
    const Quat toLocal = glm::conjugate(rotation);
    const Ray local{toLocal * (ray.origin - center), toLocal * ray.direction};
    const std::optional<float> distance =
        round ? DistanceToSphere(local, halfExtents.x) : DistanceToBox(local, halfExtents + RAY_SKIN);
    return distance >= 0.f ? distance : std::nullopt;
}
