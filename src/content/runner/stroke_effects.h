#pragma once

#include <vector>

#include "engine/render/particles.h"
#include "engine/scene/object.h"

// A ring and sparks at a struck screw.
void BuildScrewDust(Object& dust);
// The ring of that dust.
Sprite ShockRing();
// The figure that floats up beside a stroke.
void BuildExperienceText(Object& root);
// Round a new screwdriver.
std::vector<Burst> StageChangeBursts();
