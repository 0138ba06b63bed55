#pragma once

#include "engine/scene/object.h"

class Text;

// The case of a take-apart area, with its meter, its label and the gun that it is stocked with.
class GunCaseController : public Component {
public:
    // Its parent is the whole meter.
    Ref<Image> fillArea;
    Ref<Text> labelText;
    Template gunBody;
};
