#pragma once

#include "engine/scene/component.h"

// Keeps its object's rect clear of notches and rounded corners, as they are when it is created.
class SafeAreaFitter : public Component {
private:
    void OnCreate() override;
};
