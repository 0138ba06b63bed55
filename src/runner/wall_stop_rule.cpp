/*
 * Adds up the time the player is held by a wall, from zero after each release.
 */
#include "runner/wall_stop_rule.h"

#include "core/game_controller.h"
#include "engine/scene/game_time.h"
#include "runner/player_controller.h"

void WallStopRule::OnUpdate() {
    if (!player->IsStoppedByWall()) {
        stoppedSeconds = 0;
        return;
    }
    // This time neither counts nor clears the sum.
    if (!player->IsActing()) return;
    stoppedSeconds += Time::Delta();
    if (stoppedSeconds + Time::TOLERANCE >= GRACE_SECONDS) GameController::instance->GameOver();
}
