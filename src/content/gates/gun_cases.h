#pragma once

#include "engine/scene/object.h"

class GunCaseController;

// A toolbox, a shipping crate, a flight case and a treasure chest.
enum class GunCase { Case1, Case2, Case3, Case4 };

inline constexpr float GUN_CASE_DEPTH = 4;

Color GunCaseColor(GunCase gunCase);
// An open case as wide as a gate, about `position`, with the label and the meter in its lid.
GunCaseController& AddGunCase(Object& parent, GunCase gunCase, Vec3 position);
