#pragma once

#include "engine/scene/component.h"

class PlayerController;

// The one way to fail a level. A wall stops the ride for good, unless a band or a bullet sets it going
// again; when it has stood still long enough, the game is over.
class WallStopRule : public Component {
public:
    static constexpr float GRACE_SECONDS = 2;

    Ref<PlayerController> player;

private:
    void OnUpdate() override;

    float stoppedSeconds = 0;
};
