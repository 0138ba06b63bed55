#pragma once

#include "engine/scene/object.h"

class Text;

// The money counter that screens embed: the bank and this run's money as one short figure.
class CollectableCounterController : public Component {
public:
    // Where flying money lands.
    Ref<Object> target;
    Ref<Text> amountText;

    // For its screen's Show.
    void Set();
    void SetCollectableText(float banked, float runMoney);

private:
    void OnEnable() override;
    void ShowRecord();
};
