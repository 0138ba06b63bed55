#pragma once

#include <string>

#include "engine/scene/object.h"

class DoubleGateManager;
class MeshRenderer;
class Text;

// The run stat that a gate adds to. The last two mark gates that give something else.
enum class GateBuffType { ScrewPower, Range, ScrewRate, BodyPart, FireRate, FirePower, GunBuff };

// The colours of a gate's frame and of the see-through panel in it.
struct GateLook {
    Color frame, gradient;
};

// A frame on the track that the runner rides through for its value. Until then, shots and strokes on its
// screws change it, a stickman may punch or push it, and ice stops it. Each kind of gate says what a hit
// does.
class GateController : public Component {
public:
    enum class GateStickman { None, HittingStickman, PushingStickman };

    GateBuffType currentGateBuffType = GateBuffType::ScrewPower;
    float BuffAmount = 0;
    // Every `numOfIncreasePerLevel` levels the value grows by itself times the multiplier.
    bool shouldIncreaseAmountPerLevel = false;
    int numOfIncreasePerLevel = 4;
    float increasePerLevelMultiplier = 1;
    // Bits of Movement.
    int gateMovement = 0;

    // All that stands up. It is destroyed once the gate is taken; the gate's own object stays.
    Ref<Object> GateModel;
    Template GateParticle;
    GateLook positiveLook, negativeLook;
    // A gate may lack any of these.
    Ref<Text> GateValueText, GateLabelText;
    Ref<MeshRenderer> GradientMeshRenderer, GateSidesModel, GateIceModel;

    GateStickman gateStickman = GateStickman::None;
    Template HittingStickman, PushingStickman;
    Ref<Object> HittingStickmanSpawnPoint, PushingStickmanSpawnPoint;
    // The stickman sets this itself, when it gets to work.
    Ref<Object> AssignedStickman;

    virtual void TakeDamage(float damage) = 0;
    virtual void DeactivateGate(bool shouldShowEffects);
    void BuffGateAmount(float amount);
    // For calling every step: raises the value once in each `cooldown` seconds.
    void BuffGateAmount(float cooldown, float amount);
    void DebuffGate(float amount) { BuffGateAmount(-amount); }
    // Also ends a stickman's push.
    void StopMovement();
    void FreezeGate();

    float GetBuffAmount() const { return BuffAmount; }
    GateBuffType GetGateBuffType() const { return currentGateBuffType; }
    bool IsDeactivated() const { return isDeactivated; }
    bool IsUnlocked() const { return isGateUnlocked; }
    bool IsFrozen() const { return isFrozen; }
    bool isSelected(int movement) const { return (gateMovement & movement) != 0; }

    // "ScrewPower" is shown as "Screw Power".
    static std::string ParseGateBuffName(const std::string& curGateName);

    void OnTriggerEnter(Object& other) override;

protected:
    void OnCreate() override;

    virtual void AssignGateText();
    virtual void AssignGateModel();
    void Paint(GateLook look);
    void Bounce();
    // The two halves of being taken, which every kind of gate puts together in its own way.
    void Collapse();
    void ShowTakenEffects(bool isGain);

    bool isDeactivated = false, isGateUnlocked = true;

private:
    void IncreaseGateAmountPerLevel(int divisor, float multiplier);
    void HideScrewPlate();
    void PlaceStickman();
    void DismissStickman();
    static void PlayPositiveSound();
    static void PlayNegativeSound();
    void DefrostGate();

    Ref<DoubleGateManager> doubleGateManager;
    Vec3 startScale{1};
    float gateAmountTimer = 0;
    bool isFrozen = false;
};
