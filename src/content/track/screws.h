#pragma once

#include <vector>

#include "content/levels/piece.h"
#include "engine/render/sprite.h"
#include "workshop/screws/screw_parent_manager.h"

inline constexpr float SCREW_SCALE = 6.5f;
// In x and z. The bits of a screwdriver stand as far apart.
inline constexpr Vec2 SCREW_SPACING{ScrewParentManager::CELL.x * SCREW_SCALE,
                                    ScrewParentManager::CELL.y* SCREW_SCALE};
// A screw's object stands this high above its head, so that a weak stroke leaves it just short of loose.
inline constexpr float SCREW_ORIGIN_HEIGHT = 1.45f;
// How far the weakest stroke draws a head out of the deck.
inline constexpr float STRUCK_SCREW_HEIGHT = 1.3f;

// The screws of the road, from just before its start to the crafting zone, with none in the clearings.
void AddScrewBed(Object& root, const std::vector<Footprint>& clearings);
// One opaque tile of a gate's plate, with its screw. `parent` is a child of the gate.
void AddGateScrew(Object& parent, Vec3 localPosition, float coefficient);
// The faces and threads of all kinds of screw.
std::vector<Sprite> ScrewPictures();
