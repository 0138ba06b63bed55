#pragma once

#include <array>

#include "engine/render/sprite.h"
#include "runner/gates/gate_controller.h"
#include "runner/guns/gun_buffs.h"

class ParticleSystem;

// The skill gate. It gives a shot buff in place of a stat: one level, and one more for each of its stars
// that is full. Hits fill the stars, and the skill-gate offer fills some before the run.
class RunnerBuffGateController : public GateController {
public:
    static constexpr int STAR_COUNT = 5;

    GunBuffs gateGunBuff = GunBuffs::Ice;
    // In the order in which they fill.
    std::array<Ref<MeshRenderer>, STAR_COUNT> GateStars;
    // By buff.
    std::array<Sprite, 4> GateSprites;
    Ref<Image> CurrentSprite;
    Ref<ParticleSystem> ConfettiParticle;

    void TakeDamage(float damage) override;

private:
    void OnEnable() override;
    void OnStart() override;
    void AssignGateText() override;

    void AssignGateSprite();
    void FillStarsAtStart();
    void CompleteStar();
    float StarHealth() const;

    int currentStarIndex = 0;
    // The damage that the current star still needs.
    float curHealth = 0;
    bool isMaxed = false;
};
