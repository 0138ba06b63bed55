#pragma once

#include "workshop/take_apart/level_fill_gate.h"

// A gate that shows one kind of gun part. Each level of its meter sends a copy off to the side band, and
// riding through sends the shown part after them.
class GunPartGateController : public LevelFillGate {
public:
    GateGunPartType currentGateGunPartType = GateGunPartType::Body;
    Ref<Object> currentSelectedPart;
    // A gate may lack any of these.
    Ref<Text> currentLevelText, nextLevelText, maximumText;

    void TakeDamage(float damage) override;
    void DeactivateGate(bool shouldShowEffects) override;

private:
    void OnStart() override;
    void AssignGateText() override;

    float NeededDamage(int level) const override;
    bool IsDamageLimit(int levels) const override;
    bool IsMeterLimit(int levels) const override;
    void OnLevelFilled() override;

    void RefreshTexts();
    void SendCopy();
    void ShowPartAnew();
    void FinishGrowing();

    Vec3 partScale{1};
    Tween growth;
};
