#pragma once

#include "engine/math.h"
#include "workshop/merge/band_controller.h"

// Where things stand on the workbench of the merge stop, in the zone's own space, in which the bench's
// top is y 0. The bench stands across the road between the stop and the first pieces of the shooting half.
namespace Bench {

inline constexpr Vec3 ORIGIN{0, 1.5f, 171};
inline constexpr float WIDTH = 9.8f;
inline constexpr float FRONT_Z = -19.4f;
// The pegboard wall hides the road beyond from the camera above.
inline constexpr float WALL_Z = -7.2f, WALL_HEIGHT = 6.8f;
inline constexpr float DEPTH = WALL_Z - FRONT_Z, MIDDLE_Z = (WALL_Z + FRONT_Z) / 2;

// The second of the three slots that a level opens with.
inline constexpr float MIDDLE_SLOT_Z = BandController::START_Z + BandController::SLOT_SPACING;
inline constexpr float BELT_X = -1.2f, BELT_WIDTH = 6, BELT_TOP = 0.06f;

// The merge table: a cutting mat beside the belt.
inline constexpr int MAT_COLUMNS = 2, MAT_ROWS = 5;
inline constexpr float CELL = 1.05f;
inline constexpr Vec3 MAT{3.22f, 0.04f, MIDDLE_SLOT_Z + 0.9f};

} // namespace Bench
