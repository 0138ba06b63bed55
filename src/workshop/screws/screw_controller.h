#pragma once

#include "engine/scene/object.h"

class GateController;
class MeshRenderer;
class Text;
class TweenAnimation;

// One screw, in the road or in the plate before a gate. Each strike twists it further out, until it
// comes loose and falls away. A road screw pays in experience, and a gate's in damage to that gate.
class ScrewController : public Component {
public:
    enum class ScrewType { OnGround, OnGate };

    // World heights: above the first it comes loose, and no strike aims past the second.
    static constexpr float screwDismountPos = 1.9f, screwMaxYPos = 2.5f;

    ScrewType currentScrewType = ScrewType::OnGround;
    // Scales the lift, and is the damage of a gate's screw.
    float screwCoefficient = 1;
    // Both optional.
    Ref<Text> screwCoefficientText;
    Ref<MeshRenderer> meshRenderer;

    // Most screws are never struck, so the first strike runs this on the screw's object. It adds the
    // rigid body and sets the two fields below.
    Template addStruckLook;
    Ref<Object> nailMesh;
    Ref<TweenAnimation> dismountAnimation;

    // Gives the experience, or the damage, of the strike.
    float ScrewDriverHit(const Template& dustParticle);
    static float EaseOutCirc(float start, float end, float value);

    // The gate that a gate's screw hangs under.
    Ref<GateController> Gate() const { return gateController; }
    bool IsStruck() const { return isBottomPartActivated; }
    bool IsDismounted() const { return isScrewDismounted; }

    void OnCollision(Object& other) override;

private:
    void OnStart() override;
    void OnUpdate() override;

    void ShowStruckLook();
    void Turn(float power);
    void Lift(float power);
    void DismountIfHighEnough();

    Ref<GateController> gateController;
    bool isBottomPartActivated = false, isScrewDismounted = false;
};
