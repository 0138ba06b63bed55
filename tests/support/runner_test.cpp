/*
 * Takes the runner to the merge stop and through it, using the same taps a player would make.
 * PassMergeStop joins the other two helpers and adds the taps for an offer or the tutorial.
 */
#include "support/runner_test.h"

#include "engine/render/camera.h"
#include "engine/widgets/button.h"
#include "ui/popups/additional_gun_parts_popup.h"
#include "workshop/merge/merge_panel_controller.h"
#include "workshop/merge/merge_zone_controller.h"

void RunnerTest::ReachMergeStop() {
    constexpr float RUN_UP = 3;
    // Never moves the runner back: one that is already within the run-up stays where it is.
    JumpTo(std::max(PlayerPosition().z, Track::CRAFTING_ZONE_Z - RUN_UP));
    ASSERT_TRUE(RunUntil([] { return Player().IsMergeStarted(); }));
    RunFor(Camera::BLEND_SECONDS + 0.1f);
}

void RunnerTest::MergeGuns() {
    Tap(*MergePanel().mergeButton);
    // The first check comes before any further step, so it relies on the merge having started
    // during the tap.
    ASSERT_TRUE(RunUntil([] { return !Controller().mergeZone->IsAutoMergeRunning(); }, 120));
}

void RunnerTest::PassMergeStop() {
    const auto tapWhenShown = [this](Ref<Button> button) {
        ASSERT_TRUE(RunUntil([button] { return button->IsLive(); }));
        // It may be popping in.
        RunFor(0.3f);
        Tap(*button);
    };
    ReachMergeStop();
    // The offer is dismissed first, as the merge panel's buttons are needed next.
    if (const auto offer = PanelManager::GetActivePanel().As<AdditionalGunPartsPopup>())
        tapWhenShown(offer->NoThanksButton);
    if (!Record().tutorialPlayed) tapWhenShown(MergePanel().firstStepDoneButton);
    MergeGuns();
    if (!Record().tutorialPlayed) tapWhenShown(MergePanel().thirdStepDoneButton);
    Tap(*MergePanel().fightButton);
    ASSERT_TRUE(Player().IsShooterGame());
}
