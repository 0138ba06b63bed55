/*
 * Gives tests of the peg board short routes to the objects there and to the moments they start
 * from. LaunchToBags is the way in: it launches a record, begins the level end and has
 * CollectEarnings tap through the earnings panel, after which DragBag can move bags between Bench
 * and Board. The accessors dereference the running game's singletons and panels, so a game must
 * have been launched first.
 */
#pragma once

#include "engine/render/camera.h"
#include "engine/widgets/button.h"
#include "plinko/bags/bag_placement_area_controller.h"
#include "plinko/bags/plinko_bag_controller.h"
#include "plinko/bags/plinko_bag_manager.h"
#include "plinko/plinko_coin_controller.h"
#include "plinko/plinko_controller.h"
#include "plinko/plinko_end_box_controller.h"
#include "plinko/screen/plinko_panel.h"
#include "plinko/upgrade_box_controller.h"
#include "support/game_test.h"

// The real game, taken straight to the peg board.
class PlinkoTest : public GameTest {
protected:
    static PlinkoController& Plinko() { return *PlinkoController::instance; }
    static PlinkoPanel& Screen() { return *PanelManager::GetPanel<PlinkoPanel>(); }
    static BagPlacementAreaController& Board(int slot) {
        return *Plinko().bags->gameZoneBagPlacementAreas.at(slot);
    }
    static BagPlacementAreaController& Bench(int slot) {
        return *Plinko().bags->initialBagPlacementAreas.at(slot);
    }
    static Vec2 OnScreen(const Component& thing) {
        return Camera::WorldToScreen(thing.GetObject().Position());
    }

    // A few in each step, as they come from a target that bursts.
    void FillEndBox(int coins) {
        for (int i = 0; i < coins; ++i) {
            Plinko().endBox->CollectableEntered(Color::WHITE);
            // With 10 coins it steps after the 4th and the 8th, so the last two wait for the
            // caller's next step.
            if (i % 4 == 3) Step();
        }
    }

    [[nodiscard]] bool RunUntilEarningsShow(float seconds = 20) {
        return RunUntil([] { return Plinko().IsMergeStarted(); }, seconds);
    }

    void CollectEarnings() {
        RunFor(Camera::BLEND_SECONDS);
        // The camera's blend has to run out before this tap.
        Tap(*Screen().earnedCollectablePanelContinueButton);
        // An ASSERT here leaves just this helper, so a caller goes on running after the failure.
        ASSERT_TRUE(RunUntil([] { return Screen().finalContinueButton->IsLive(); }));
        RunFor(1);
    }

    // With no coins, so with the least earnings.
    void LaunchToBags(const std::string& record) {
        Launch(record);
        Controller().StartLevelEnd();
        CollectEarnings();
    }

    void DragBag(const Component& from, const Component& to) {
        // Both places are read before the drag begins, so the bag is dropped where the target
        // stood at that moment.
        Drag(OnScreen(from), OnScreen(to));
        RunFor(1);
    }
};
