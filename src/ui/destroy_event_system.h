#pragma once

#include "engine/scene/component.h"

// Stands beside an event system, and removes their object if another one is already at work.
class DestroyEventSystem : public Component {
private:
    void OnCreate() override;
};
