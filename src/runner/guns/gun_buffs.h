#pragma once

// What a skill gate can add to every shot. The runner holds each at a level from 0 (off) to 6.
enum class GunBuffs { Ice, Piercing, Grenade, Spread };
