#pragma once

#include "content/kit/parts.h"
#include "runner/obstacles/obstacle_controller.h"

// What walls, ball stacks, blocks and stickmen are all put together from.

// The collider of something that can be shot, `size` across in x and z. It is taller than any model, so
// that a grenade cannot sail over it.
BoxCollider& AddTargetTrigger(Object& object, Vec2 size);

// Its collider and its shadow.
void AddObstacleBody(ObstacleController& obstacle, Vec2 size);
// Squashes the model at every hit.
void FlinchWhenHit(ObstacleController& obstacle, Object& model);
// Plays the effect at that point of the obstacle whenever the event, which is one of its own, is raised.
void ShowEffectOn(Event<>& event, ObstacleController& obstacle, Vec3 point, std::vector<Burst> bursts);

// Tumbling pieces of something this wide.
Burst Rubble(std::vector<Color> colors, int count, float width, float pieceSize);
Burst DustCloud(float width);

// Toy colours in the order of the rainbow, round and round.
Color RainbowColor(int index);
