#pragma once

#include "runner/gates/gate_controller.h"

// A stat gate that starts boarded up, with its value hidden. Hits drive out the nails one by one, and what
// they held falls or floats away. Until the last is out the runner rides through it for nothing.
class LayerGateController : public GateController {
public:
    // The second child of a nail's parent holds what that nail keeps in place.
    static constexpr int HOLDER_INDEX = 1;

    // The damage that unlocks it.
    float layerStepCount = 0;
    GateLook layerLook;
    Ref<Object> layerModel;
    // In the order in which they come out.
    std::vector<Ref<Object>> nails;
    Template screwParticle;

    bool isSliderActive = true;
    Ref<Object> sliderParent;
    Ref<Image> slider;

    void TakeDamage(float damage) override;
    void DeactivateGate(bool shouldShowEffects) override;

    int RemovedNailCount() const { return removedNailCount; }

private:
    void OnCreate() override;
    void AssignGateText() override;
    void AssignGateModel() override;

    float Progress() const;
    void DecreaseLayerStepCount(float damage);
    void SetSlider(float fillAmount);
    void LayerMechanic();
    void ReleaseNail(Ref<Object> nail);
    void ReleaseContents(Object& holder);
    void LetFall(Ref<Object> thing);
    void LetFloat(Ref<Object> balloon);
    void Vanish(Ref<Object> thing);

    float currentStepCount = 0;
    int removedNailCount = 0;
    bool isLayerGateDeactivated = false;
};
