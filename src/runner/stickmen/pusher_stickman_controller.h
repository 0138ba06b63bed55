#pragma once

#include "runner/stickmen/gate_stickman_controller.h"

// When the runner comes near he pushes his gate away down the track. He falls when he is shot, when the
// gate is taken, and when the push is over.
class PusherStickmanController : public GateStickmanController {
public:
    void PushGate();
    void StopStickman();
    // With his gate. When the ice is gone he starts a whole push anew.
    void FreezeStickman();

private:
    void OnStart() override;

    Tween MoveAlong(Ref<Object> object, float endZ);
    void StopPushing();

    Ref<GateController> currentGateController;
    Tween defreezeTweener;
};
