/*
 * Plays bursts of particles on the screen in real time. Play adds a run, ForEachParticle works out
 * where the particles are at the moment of the call, and OnUpdate clears the runs once they are
 * over.
 */
#include "engine/widgets/screen_burst.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/game_time.h"
#include "engine/scene/object.h"

namespace {

// The share of its life for which a particle flies free before the attractor draws it in.
constexpr float FREE_FLIGHT = 0.35f;

} // namespace

void ScreenBurst::Play() {
    if (!IsLive()) return;
    BurstPlay::Add(plays, bursts, glm::translate(Mat4{1}, GetObject().Position()), Time::RealNow());
}

void ScreenBurst::ForEachParticle(const std::function<void(const Particle&)>& visit) const {
    for (const BurstPlay& play : plays) {
        play.ForEachParticle(bursts, Time::RealNow(), BurstPlay::Space::Flat,
                             [&](const Particle& particle) { visit(AsShown(particle)); });
    }
}

Particle ScreenBurst::AsShown(Particle particle) const {
    particle.color = particle.color * color;
    if (!attractor) return particle;
    // Up to 0.35 of its life the pull is 0; at 0.675 it is half, and at 1 the particle is at the
    // attractor.
    const float pull = ApplyEase(Ease::InOutSine, (particle.progress - FREE_FLIGHT) / (1 - FREE_FLIGHT));
    particle.position = glm::mix(particle.position, attractor->Position(), pull);
    return particle;
}

void ScreenBurst::OnEnable() {
    Graphic::OnEnable();
    if (playsWhenEnabled) Play();
}

void ScreenBurst::OnUpdate() {
    // The runs share the same bursts, so the one started last is the last to end.
    if (plays.empty() || !plays.back().IsOver(bursts, Time::RealNow())) return;
    // Cleared before the event, so that a listener can call Play again without losing the new run.
    plays.clear();
    onFinished.Raise();
}

void ScreenBurst::OnDisable() {
    Graphic::OnDisable();
    plays.clear();
}
