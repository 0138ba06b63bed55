#pragma once

#include "engine/render/mesh_renderer.h"

inline constexpr float CONVEYOR_WIDTH = 2.5f;
// The length of the belt's pattern. Scrolling at a speed divided by this carries things at that speed.
inline constexpr float CONVEYOR_PATTERN_LENGTH = 5;

// A belt between rails in `color`, on floats, that runs along +z. `start` is the middle of the near end of
// its surface. Returns the belt, whose texture is the one to scroll; the rest hangs from the belt's object.
MeshRenderer& AddConveyor(Object& parent, Vec3 start, float length, Color color);
