#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/listed.h"

struct FloatRange {
    float low = 0, high = low;
};

// One kind of particle in an effect, all thrown at the same moment.
struct Burst {
    Sprite sprite = Sprite::Circle();
    // Each particle takes one of them.
    std::vector<Color> colors = {Color::WHITE};
    int count = 8;
    FloatRange life = {0.4f, 0.6f}, speed = {2, 4}, size = {0.2f, 0.3f};
    // Thrown within `spread` degrees of this direction (180: anywhere), from within `radius`.
    Vec3 direction = UP;
    float spread = 180, radius = 0;
    // Downward acceleration, and the share of its speed that it loses in a second (exponentially).
    float gravity = 0, drag = 0;
    // Its size at the end of its life, as a share of its size at birth.
    float endSize = 0;
    // Degrees per second at most, either way; with any, particles also start at a random angle.
    float spin = 0;
    bool fades = true;
    bool additive = false;
};

// A particle at one moment: a square that faces the viewer.
struct Particle {
    const Burst* burst;
    Vec3 position;
    float size, angle;
    Color color;
    // The share of its life that has passed.
    float progress;
};

// One throw of an effect's bursts. Times are on whichever clock its owner goes by.
struct BurstPlay {
    // Flat particles stay in the x-y plane.
    enum class Space { World, Flat };

    // Appends a play and drops those that are over, unless one was just started there at this time.
    static void Add(std::vector<BurstPlay>& plays, const std::vector<Burst>& bursts, const Mat4& pose,
                    double now);

    bool IsOver(const std::vector<Burst>& bursts, double now) const;
    void ForEachParticle(const std::vector<Burst>& bursts, double now, Space space,
                         const std::function<void(const Particle&)>& visit) const;

    Mat4 pose;
    double startedAt;
    uint64_t seed;
};

// Plays bursts where its object is, turned and scaled with it. Where a particle is follows from its
// age alone, so particles cost nothing until they are drawn, and draw on no randomness of the game's.
class ParticleSystem : public Listed<ParticleSystem> {
public:
    explicit ParticleSystem(std::vector<Burst> bursts = {}) : bursts(std::move(bursts)) {}

    std::vector<Burst> bursts;
    // For an effect that is made where it is needed: it plays once by itself, then destroys its object.
    bool oneShot = false;
    // Particles move with the object, as a muzzle flash does, rather than stay where they were thrown.
    bool followsObject = false;

    // Particles of earlier plays live on. A second play in the same step and place does nothing.
    void Play();
    bool IsPlaying() const;
    // In world space.
    void ForEachParticle(const std::function<void(const Particle&)>& visit) const;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    std::vector<BurstPlay> plays;
};
