#pragma once

// Where things stand along the track, which runs straight along +z with its surface at y 0.
namespace Track {

inline constexpr float LENGTH = 600;
inline constexpr float WIDTH = 9, HALF_WIDTH = WIDTH / 2;

inline constexpr float SCREW_BED_END = 145;
inline constexpr float CRAFTING_ZONE_Z = 150;
inline constexpr float SHOOTING_HALF_START = 160;

// A level ends either at the way in to the peg board or in rows of blocks.
inline constexpr float ENTRANCE_Z = 410, TUTORIAL_ENTRANCE_Z = 290;
inline constexpr float ROWS_START = 330;

// The conveyor bands run beside the road here.
inline constexpr float BAND_X = -6.6f;

} // namespace Track
