#pragma once

#include "engine/scene/component.h"

class ModelList;

// The hand on a screwdriver, in the glove that the player wears.
class HandsScrewDriverController : public Component {
public:
    // In the order of the catalogue.
    Ref<ModelList> hands;

    void ChangeActiveHand();

private:
    void OnEnable() override;
};
