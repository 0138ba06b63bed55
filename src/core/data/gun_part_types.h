#pragma once

// The four parts of a gun, as the gates that yield them and as the merge zone name them. Both count alike.
enum class GateGunPartType { Body, Scope, Barrel, Magazine };
enum class MergeItemType { Body, Scope, Barrel, Mag };

// What a part, or a gun of parts, adds to the run.
struct GunStats {
    float power = 0, fireRate = 0, range = 0;
};
