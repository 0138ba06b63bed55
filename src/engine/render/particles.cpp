/*
 * Works out each particle afresh from the age of its play, with no state kept per particle. Play
 * appends a BurstPlay with a pose, a start time and a seed; ForEachParticle restarts the random
 * stream from that seed, draws the same births in the same order, and moves each to its present
 * age. Plays that are over are dropped when a new one is added or the system is disabled. A
 * one-shot destroys its object once its last play is over.
 */
#include "engine/render/particles.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/scene/game_time.h"
#include "engine/scene/object.h"
#include "engine/scene/random.h"

namespace {

// The share of its life after which a particle starts to fade.
constexpr float FADE_START = 0.55f;
// Below this, AtAge leaves drag out, since its formulas would divide by almost zero.
constexpr float MIN_DRAG = 1e-2f;

// What chance gives a particle at its birth.
struct Birth {
    Vec3 offset, velocity;
    float life, size, angle, spin;
    Color color;
};

float Within(FloatRange range, RandomStream& random) {
    return random.Float(range.low, range.high);
}

Vec3 DirectionWithin(float degrees, Vec3 axis, BurstPlay::Space space, RandomStream& random) {
    const float radians = glm::radians(degrees);
    if (space == BurstPlay::Space::Flat) {
        const float angle = std::atan2(axis.y, axis.x) + random.Float(-radians, radians);
        return {std::cos(angle), std::sin(angle), 0};
    }
    // An even draw of the cosine, not of the angle, spreads directions evenly over the sphere's
    // cap; at 180 degrees it runs from -1 to 1, the whole sphere.
    const float along = random.Float(std::cos(radians), 1), around = random.Float(0, 2 * PI);
    const float aside = std::sqrt(std::max(0.f, 1 - along * along));
    return LookRotation(axis) * Vec3{aside * std::cos(around), aside * std::sin(around), along};
}

Birth DrawBirth(const Burst& burst, BurstPlay::Space space, RandomStream& random) {
    Birth birth;
    birth.offset = DirectionWithin(180, UP, space, random);
    // The root spreads them evenly over a flat disc: half land beyond 0.71 of the radius, where
    // half the area is.
    birth.offset *= burst.radius * std::sqrt(random.Float(0, 1));
    birth.velocity = DirectionWithin(burst.spread, burst.direction, space, random);
    birth.velocity *= Within(burst.speed, random);
    birth.life = Within(burst.life, random);
    birth.size = Within(burst.size, random);
    birth.angle = burst.spin == 0 ? 0 : random.Float(0, 360);
    birth.spin = random.Float(-burst.spin, burst.spin);
    if (!burst.colors.empty()) birth.color = burst.colors[random.Int(0, burst.colors.size())];
    return birth;
}

Particle AtAge(const Burst& burst, const Birth& birth, const Mat4& pose, float age) {
    // How far a unit of starting speed, and a unit of acceleration, have carried it.
    const bool drags = burst.drag > MIN_DRAG;
    // Speed falls as exp(-drag * age), and these are its integrals: with a drag of 2, a second
    // carries a particle 0.43 instead of 1, and gravity takes it 0.28 instead of 0.5.
    const float flown = drags ? -std::expm1(-burst.drag * age) / burst.drag : age;
    const float fallen = drags ? (age - flown) / burst.drag : age * age / 2;

    const float scale = glm::length(Vec3{pose[1]});
    const float progress = age / birth.life;
    const Vec3 thrown = pose * glm::vec4{birth.offset + birth.velocity * flown, 1};
    // Full until 55% of its life, half at 77.5%, gone at the end.
    const float opacity = burst.fades ? 1 - glm::smoothstep(FADE_START, 1.f, progress) : 1;
    return {.burst = &burst,
            .position = thrown - UP * (burst.gravity * fallen * scale),
            .size = birth.size * scale * glm::mix(1.f, burst.endSize, progress),
            .angle = birth.angle + birth.spin * age,
            .color = birth.color.WithAlpha(birth.color.a * opacity),
            .progress = progress};
}

uint64_t SeedFor(Vec3 position) {
    uint64_t seed = Time::StepCount();
    for (int axis = 0; axis < 3; ++axis) seed = seed * 1000003 + std::bit_cast<uint32_t>(position[axis]);
    return seed;
}

} // namespace

void BurstPlay::Add(std::vector<BurstPlay>& plays, const std::vector<Burst>& bursts, const Mat4& pose,
                    double now) {
    if (!plays.empty() && plays.back().startedAt == now && plays.back().pose == pose) return;
    std::erase_if(plays, [&](const BurstPlay& play) { return play.IsOver(bursts, now); });
    plays.push_back({pose, now, SeedFor(pose[3])});
}

bool BurstPlay::IsOver(const std::vector<Burst>& bursts, double now) const {
    // True at once when there are no bursts.
    return std::all_of(bursts.begin(), bursts.end(), [&](const Burst& burst) {
        return now - startedAt >= std::max(burst.life.low, burst.life.high);
    });
}

void BurstPlay::ForEachParticle(const std::vector<Burst>& bursts, double now, Space space,
                                const std::function<void(const Particle&)>& visit) const {
    if (IsOver(bursts, now)) return;
    // The same numbers on every call, so every particle is drawn for, whether it shows or not.
    RandomStream random{seed};
    const auto age = static_cast<float>(now - startedAt);
    for (const Burst& burst : bursts) {
        for (int i = 0; i < burst.count; ++i) {
            const Birth birth = DrawBirth(burst, space, random);
            if (age < birth.life) visit(AtAge(burst, birth, pose, age));
        }
    }
}

void ParticleSystem::Play() {
    BurstPlay::Add(plays, bursts, GetObject().WorldMatrix(), Time::Now());
}

bool ParticleSystem::IsPlaying() const {
    // All plays share the bursts and are in order of their start, so the last one is the last to
    // end.
    return !plays.empty() && !plays.back().IsOver(bursts, Time::Now());
}

void ParticleSystem::ForEachParticle(const std::function<void(const Particle&)>& visit) const {
    // A copy, so that the pose of the moment does not replace the one stored.
    for (BurstPlay play : plays) {
        if (followsObject) play.pose = GetObject().WorldMatrix();
        play.ForEachParticle(bursts, Time::Now(), BurstPlay::Space::World, visit);
    }
}

void ParticleSystem::OnStart() {
    // If Play was called before the start, that play stands and no second is added.
    if (oneShot && plays.empty()) Play();
    SetUpdating(oneShot);
}

void ParticleSystem::OnUpdate() {
    if (!IsPlaying()) GetObject().Destroy();
}

void ParticleSystem::OnDisable() {
    Listed::OnDisable();
    plays.clear();
}
