#pragma once

#include <vector>

#include "engine/scene/event.h"

class GateController;
class ParticleSystem;
class ScrewDriverBottomHandler;
class ScrewDriversController;
class Text;

// One screwdriver. Its stroke drops it onto the screws, twists out those under its bits and lifts it
// again. Road screws earn experience, and a gate's screws damage that gate.
class ScrewDriverHandler : public Component {
public:
    static constexpr float RESTING_SCALE = 2;
    static constexpr float STROKE_DEPTH = 2;
    // From `screwDriverBase` to the text of what a stroke has earned.
    static constexpr Vec3 TEXT_OFFSET{1, 0.5f, 0};

    // Where in the world a stroke has earned experience, and how much.
    static inline Event<Vec3, float> OnScrewDriverXpTextEnable;

    // The body that drops, the handle that twists, and what the text hangs from.
    Ref<Object> screwDriverObject, screwDriverTop, screwDriverBase;
    // The first is the one that is lined up with a screw.
    std::vector<Ref<ScrewDriverBottomHandler>> screwDriverBottoms;
    Ref<ParticleSystem> screwdriverParticle;

    void ScrewShoot();
    void AlignMainScrew();
    // Shows off a new screwdriver. It makes no stroke meanwhile.
    void DoScaleEffect();

private:
    // What the bits of one stroke have struck.
    struct Haul {
        float experience = 0, gateDamage = 0;
        int roadScrews = 0;
        Ref<GateController> gate;
    };

    void OnCreate() override;

    void AlignWhenLow();
    void Hit();
    Haul StrikeScrews();
    Tween Twist(Vec3 degrees, float seconds);
    void Untwist(Vec3 degrees);
    void ShowExperience(const Haul& haul);
    void FadeOut(Ref<Object> instance, Ref<Text> text);
    void EndScaleEffect();

    Ref<ScrewDriversController> screwDriversController;
    bool isScaleEffectActive = false;
    // Of the running stroke. Every duration is divided by the pace.
    float pace = 1;
    bool isAligned = false;
};
