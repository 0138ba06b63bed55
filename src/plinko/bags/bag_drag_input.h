#pragma once

#include "engine/scene/component.h"

class PlinkoBagController;

// Lets the finger pick up a bag, drag it over the board and drop it, for as long as this is enabled.
class BagDragInput : public Component {
private:
    void OnUpdate() override { ControlRayCast(); }

    void ControlRayCast();
    void PickUp(Ray ray);
    void Drag(Ray ray);
    void Drop(Ray ray);

    Ref<PlinkoBagController> selectedBag;
};
