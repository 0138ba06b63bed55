#pragma once

#include "workshop/take_apart/level_fill_gate.h"

class GunBodyController;
class GunCaseController;

// The take-apart area: a gun in a case, which loses one part for each level of the meter and is replaced when
// all four are off. The parts wait in the case until the runner passes, and then leave for the side band.
class GunStrovaAreaController : public LevelFillGate {
public:
    Ref<GunCaseController> gunCase;
    Template screwParticle;
    // The damage that the first levels need; the tuning takes over from there.
    std::vector<float> neededAmounts;

    void TakeDamage(float damage) override;
    void DeactivateGate(bool shouldShowEffects) override;

private:
    void OnCreate() override;
    void OnStart() override;

    float NeededDamage(int level) const override;
    bool IsDamageLimit(int levels) const override { return IsMeterLimit(levels); }
    bool IsMeterLimit(int levels) const override;
    void OnSegmentStarted(float endFill, float seconds) override;
    void OnLevelFilled() override;

    void SelectNextPart();
    void CreateGunBody();
    void TakePartOff();
    void HandOver(Ref<Object> part, int place);

    Ref<GunBodyController> gun;
    Ref<Object> currentSelectedPart, currentSelectedScrew;
    std::vector<Ref<Object>> dismountedGunParts;
};
