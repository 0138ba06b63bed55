#pragma once

#include "engine/scene/object.h"

// The stretch of road before a piece that makes its one move as soon as it is active. The piece is kept
// inactive until the runner gets here, so that the move is seen.
class WakeZone : public Component {
public:
    Ref<Object> sleeper;

    void OnTriggerEnter(Object& other) override;
};
