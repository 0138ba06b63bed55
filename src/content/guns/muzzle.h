#pragma once

#include "engine/scene/object.h"

class Shooter;

// Each adds a muzzle with its own pool of projectiles to `parent`. It fires along its +z.

Shooter& AddCentreMuzzle(Object& parent, Vec3 position = {});
// Its plain shots look different, so that a spread volley is known at a glance.
Shooter& AddSpreadMuzzle(Object& parent, Vec3 position = {});
// A stickman's.
Shooter& AddEnemyMuzzle(Object& parent, Vec3 position = {});
