#pragma once

#include "engine/render/particles.h"
#include "runner/guns/throwable.h"

// The hits of a projectile whose plain shot has this colour.
std::shared_ptr<const Throwable::Effects> HitEffects(Color plainColor);

std::vector<Burst> MuzzleFlash();
// What those are made of.
std::vector<Sprite> ShotPictures();
