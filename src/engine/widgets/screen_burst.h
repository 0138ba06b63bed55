#pragma once

#include "engine/render/particles.h"
#include "engine/scene/event.h"
#include "engine/widgets/graphic.h"

// Particles on the screen, in screen units, thrown in the screen's plane from where its object is.
class ScreenBurst : public Graphic {
public:
    explicit ScreenBurst(std::vector<Burst> bursts = {}) : bursts(std::move(bursts)) {}

    std::vector<Burst> bursts;
    bool playsWhenEnabled = false;
    // If set, the particles gather there towards the end of their lives: coins flying to a counter.
    Ref<Object> attractor;
    // Once, when the last particle of all running plays is gone. Being disabled drops the particles
    // without it.
    Event<> onFinished;

    // Does nothing while it is not live. The particles count real time.
    void Play();
    void ForEachParticle(const std::function<void(const Particle&)>& visit) const;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    Particle AsShown(Particle particle) const;

    std::vector<BurstPlay> plays;
};
