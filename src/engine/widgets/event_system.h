#pragma once

#include "engine/scene/listed.h"

// Hands presses to widgets. A scene without a live one ignores them; of several, only one acts.
class EventSystem : public Listed<EventSystem> {
public:
    // The object whose button or pointer trigger a press at this point would go to, or else that of
    // the graphic that would swallow it. Empty if the press would reach the world.
    static Ref<Object> TargetAt(Vec2 screenPoint);

    static void Step();

private:
    static void Press();
    static void FollowHeldButton();
};
