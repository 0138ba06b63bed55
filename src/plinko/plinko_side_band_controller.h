#pragma once

#include <vector>

#include "engine/scene/object.h"

class MeshRenderer;

// The conveyor beside the shooting half. The balls that targets drop jump onto it and ride ahead of the
// runner to the end box.
class PlinkoSideBandController : public Component {
public:
    std::vector<Ref<MeshRenderer>> belts;
    // Lengths of the belts' pattern a second.
    float bandSpeed = 1;

    void MiniBallCollected(Ref<Object> ball);

private:
    void OnStart() override;

    void RideAlongBand(Ref<Object> ball);
};
