#pragma once

#include "content/track_layout.h"
#include "engine/scene/spline_follower.h"
#include "engine/widgets/button.h"
#include "runner/player_controller.h"
#include "support/game_test.h"
#include "ui/game_play_panel.h"
#include "ui/pause_panel.h"

// The real game, with aids for getting the runner to where a test needs it.
class RunnerTest : public GameTest {
protected:
    static PlayerController& Player() { return *Controller().playerController; }
    static Vec3 PlayerPosition() { return Player().GetObject().Position(); }
    static float Speed() { return Player().follower->followSpeed; }

    // Launches past the tutorial, waits for the hands to be ready, and starts the ride.
    void LaunchAndRide(const std::string& record = R"("level": 2)") {
        Launch(record);
        RunFor(1);
        StartLevel();
        Step();
    }

    void Pause() { Tap(*Find<GamePlayPanel>()->pauseButton); }
    void Resume() { Tap(*Find<PausePanel>()->tapToContinue); }

    // It touches nothing on the way.
    static void JumpTo(float z) { Player().SetPlayerStartPosition(z / Track::LENGTH); }
    // False if the runner does not get that far.
    [[nodiscard]] bool RideTo(float z) {
        return RunUntil([z] { return PlayerPosition().z >= z; }, 60);
    }

    // By a real drag, which takes a few steps.
    void SteerTo(float x) {
        const float distance = (x - PlayerPosition().x) * PlayerController::DragPerUnit();
        Drag({540 - distance / 2, 700}, {540 + distance / 2, 700}, 3);
    }

    // For a runner that is under way: on to the merge stop, until the camera looks down on the bench.
    void ReachMergeStop();
    // Taps the merge button, and waits for the guns.
    void MergeGuns();
    // Reaches the stop and gets through it by taps, whether it has a tutorial, an offer or neither.
    void PassMergeStop();

    // Past the merge stop without merging: at `z`, with `count` of this gun.
    void StartShootingAt(float z, int count = 2, CustomGun gun = {0, 0, 0, 0, 10}) {
        JumpTo(z);
        for (int i = 0; i < count; ++i) Player().ActivateGun(gun, i);
        Controller().StartShootingPhase();
    }
};
