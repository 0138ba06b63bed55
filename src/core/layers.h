#pragma once

// The physics layers. Which of them meet is settled in content/layer_table.cpp.
namespace Layers {

enum : int {
    DEFAULT,
    PLAYER,
    PROJECTILE,
    GATE,
    // Whatever else can be shot: obstacles, stickmen, ball targets.
    TARGET,
    // What only the runner touches: money, speed bands, zones and endings.
    TRACK,
    SCREW,
    // Loose things that fall and bounce, and what they land on.
    DEBRIS,
    GROUND,

    // What the pointer can pick, drag over or drop on.
    CLOSE_BUTTON,
    BAND,
    HOLDER,
    MOVEMENT_COLLIDER,
    GUN_SLOT,
    TABLE,
    TABLE_GRID,
    BAG,
    BAG_PLACEMENT_AREA,

    COIN,
};

} // namespace Layers
