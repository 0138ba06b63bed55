#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object.h"

// Small things that the whole game does to objects and numbers. The tweens they start belong to the
// object itself.
namespace TessikExtensions {

inline void TX_Show(Ref<Object> object) {
    object->SetActive(true);
}

inline void TX_Hide(Ref<Object> object) {
    object->SetActive(false);
}

// Where the game's chattier diagnostics go. It prints nothing; it is a place for a breakpoint.
inline void TX_Print(std::string_view /*message*/) {}

void TX_ScaleToZero(Ref<Object> object, float time, bool shouldDestroy, bool shouldKillTweens);
void TX_ScaleToZeroY(Ref<Object> object, float time, bool shouldDestroy, bool shouldKillTweens);
// Kills the object's tweens, swells it from `startScale` by the factor `changeAmount`, and returns the way
// back.
Tween TX_Bounce(Ref<Object> object, Vec3 startScale, float totalTime, float changeAmount);
// Up by `upY`, then down to the world height `downY`.
void TX_MoveUpAndMoveDown(Ref<Object> object, float upY, float downY, float upTime, float downTime);

// 7, 12.3, 1K, 1.5K, 2M, 2.5B.
std::string TX_ConvertNumberToString(float number);

} // namespace TessikExtensions

// The prefix says where they come from.
using namespace TessikExtensions;
