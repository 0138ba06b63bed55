/*
 * Plays the end of a level through the real screen and checks the money paid, the events reported
 * and the level that follows. The helpers build on each other: CompleteLevel earns 100, OpenClaim
 * brings the screen to the point where it can be claimed or declined, and ExpectNextLevelWith
 * checks the saved outcome. RunMeter instead plays the whole end of a level and boils the glove
 * meter down to a string, so that a run of levels can be compared as a list. Time moves only when
 * a test steps or runs the game, so the waits are part of what is tested.
 */
#include <gmock/gmock.h>

#include "core/item_variable_manager.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "support/game_test.h"
#include "ui/counters/collectable_counter_controller.h"
#include "ui/level_completed/fill_area_controller.h"
#include "ui/level_completed/level_completed_panel.h"
#include "ui/popups/glove_popup.h"
#include "ui/settings_panel.h"

using testing::ElementsAre;

namespace {

class LevelCompletedTest : public GameTest {
protected:
    static LevelCompletedPanel& Screen() { return *PanelManager::GetPanel<LevelCompletedPanel>(); }
    static FillAreaController& Meter() { return *Screen().gloveFillArea->Get<FillAreaController>(); }
    static float Pointer() { return Screen().pointerParent->LocalEuler().z; }
    static bool IsClaimOpen() { return Screen().claimButton->IsLive(); }

    // With 100 earned: 60 in the run, and 40 on the peg board, which is banked already.
    void CompleteLevel() {
        StartLevel();
        Controller().SetCollectable(60, false);
        Controller().SetCollectable(40, true);
        Record().plinkoSessionCollectable = 40;
        Controller().LevelCompleted();
    }

    // Starts from a clean save at level 3, which ExpectNextLevelWith relies on. Waiting for the
    // no-thanks button means that the meter is done and all ways out are open. The events are
    // cleared last, so that tests list only what their own presses cause.
    void OpenClaim() {
        StartAfresh();
        LaunchAtLevel(3);
        CompleteLevel();
        ASSERT_TRUE(RunUntil([] { return Screen().noThanksButton->IsLive(); }));
        analytics.events.clear();
    }

    // Leaves the multiplier first and then waits for it to come round, so the pointer has only
    // just crossed into the place. Without the first wait it could already be about to leave, and
    // the steps that a test takes next would end in another place.
    void WaitForMultiplier(float multiplier) {
        ASSERT_TRUE(RunUntil([=] { return Screen().RewardMultiplier() != multiplier; }));
        ASSERT_TRUE(RunUntil([=] { return Screen().RewardMultiplier() == multiplier; }));
    }

    // Moves the game on by two steps, which callers have to allow for. A stopped pointer keeps
    // exactly the same angle, so no tolerance is needed.
    bool IsPointerSwinging() {
        const float before = Pointer();
        Step(2);
        return Pointer() != before;
    }

    // The claim button comes first, so on an open screen it is the claim that wins. After a claim,
    // this shows that none of the buttons pays or leaves a second time.
    void TapEveryButton() {
        for (Ref<Button> button : {Screen().claimButton, Screen().skipAdsButton, Screen().noThanksButton,
                                   Screen().settingsButton}) {
            Tap(*button);
        }
    }

    // Works only for a level launched as 3, because the change of the saved level is the sign that
    // the reward has been banked. The money is read from the save after the next level has loaded.
    void ExpectNextLevelWith(float money) {
        ASSERT_TRUE(RunUntil([] { return Saved().level != 3; }));
        WaitForLevel();
        EXPECT_EQ(Record().level, 4);
        EXPECT_FLOAT_EQ(Saved().totalCollectable, money);
    }

    // Plays a level's end, and tells what the meter did: "25%-50%", with "!" for an offer, or "none".
    std::string RunMeter(bool takesGlove = false) {
        // The meter's text is read once before it moves and once when either the claim or the
        // offer's no-thanks button is open, because an offer holds the claim back. Ending in the
        // next loaded level lets calls follow each other in a loop.
        CompleteLevel();
        const auto offer = PanelManager::GetPanel<GlovePopup>();
        std::string seen = "none";
        if (Meter().IsLive()) {
            seen = Meter().percentageText->text;
            EXPECT_TRUE(RunUntil([&] { return IsClaimOpen() || offer->NoThanksButton->IsLive(); }));
            seen += "-" + Meter().percentageText->text;
        }
        if (offer->IsLive()) {
            seen += "!";
            Tap(takesGlove ? *offer->SkipAdsButton : *offer->NoThanksButton);
        }
        EXPECT_TRUE(RunUntil([] { return Screen().noThanksButton->IsLive(); }));
        Tap(*Screen().noThanksButton);
        WaitForLevel();
        return seen;
    }
};

// The five places are 14 degrees wide and span 35 down to 325, which is -35. An edge belongs to
// the place on its lower side in number: 21 is still place 0, and 20.9 is place 1. The middle runs
// through zero, so 6.9, 0, 360 and 353 must all give 2.
TEST(MultiplierDialTest, PlacesMeetAtSevenAndTwentyOneDegrees) {
    for (const auto& [angle, place] : {std::pair{35.f, 0},
                                       {21, 0},
                                       {20.9f, 1},
                                       {7, 1},
                                       {6.9f, 2},
                                       {0, 2},
                                       {360, 2},
                                       {353, 2},
                                       {352.9f, 3},
                                       {339, 3},
                                       {338.9f, 4},
                                       {325, 4}}) {
        EXPECT_EQ(LevelCompletedPanel::PlaceAt(angle), place) << angle;
    }
}

TEST_F(LevelCompletedTest, TheCaptionThatTheNeedlePointsAtIsLitAndOffered) {
    OpenClaim();
    // The settings must not leave a caption lit.
    WaitForMultiplier(3);
    Tap(*Screen().settingsButton);
    Tap(*Find<SettingsPanel>()->closeButton);
    // Closing the settings starts the swing again at 325 degrees. At 75 degrees a second, 0.08
    // seconds brings the pointer to about 331, near the middle of place 4, and each 14 / 75
    // seconds below moves it on by one place.
    RunFor(0.08f);

    std::vector<std::string> offers;
    for (int place = 4; place >= 0; --place) {
        for (Ref<Text> caption : Screen().barMultiplierTexts) {
            // The needle points at a caption when their up directions are less than 7 degrees
            // apart, half the width of a place. So one caption at a time is expected to be
            // coloured.
            const float aim = glm::dot(Screen().pointerParent->Up(), caption->GetObject().Up());
            EXPECT_EQ(caption->color != Color::WHITE, aim > std::cos(glm::radians(7.f))) << place;
        }
        offers.push_back(Screen().barMultiplierTexts[place]->text + Screen().rewardText->text);
        RunFor(14.f / 75);
    }
    // The reward text is what the multiplier adds to the 100 earned: X1.5 gives 50 more and X3
    // gives 200 more.
    EXPECT_THAT(offers, ElementsAre("X1.5+50", "X2+100", "X3+200", "X2+100", "X1.5+50"));
}

TEST_F(LevelCompletedTest, AVideoPaysTheMultiplierOfThePressOnce) {
    // A video that fails to play pays like one that was watched: 3 times 100 is 300. The buttons
    // are pressed both while the video runs and after its outcome, and a second claim would show
    // in the money or the events.
    for (RewardedResult result : {RewardedResult::Finished, RewardedResult::Failed}) {
        OpenClaim();
        WaitForMultiplier(3);
        Tap(*Screen().claimButton);
        EXPECT_FALSE(IsPointerSwinging());
        TapEveryButton();
        RunFor(0.3f);
        ads.Finish(result);
        TapEveryButton();
        ExpectNextLevelWith(300);
        EXPECT_THAT(analytics.Names(),
                    ElementsAre("rw_tapped", "rw_started",
                                result == RewardedResult::Failed ? "rw_ad_failed" : "rw_ad_completed",
                                "level_completed"));
    }
    EXPECT_EQ(ads.requests.back(),
              (RecordedAds::Request{RewardCategory::Income, PlacementSource::NormalLevel, "Claim3x"}));
}

TEST_F(LevelCompletedTest, TokensPayWhatIsShownWhereverThePointerStops) {
    // One of these presses falls on the very step in which the pointer leaves the middle.
    for (int steps = 8; steps <= 12; ++steps) {
        SCOPED_TRACE(steps);
        OpenClaim();
        WaitForMultiplier(3);
        Step(steps);
        Tap(*Screen().skipAdsButton);
        TapEveryButton();
        // Read after the press, since the pointer may have stopped in the middle or just past it.
        // The text "+200" parses as 200 and gives 300, while "+100" gives 200.
        const float money = 100 + std::stof(Screen().rewardText->text);
        EXPECT_TRUE(RunUntil([=] { return std::stof(Screen().cc->amountText->text) == money; }, 0.9f));
        ExpectNextLevelWith(money);
        EXPECT_THAT(analytics.Names(), ElementsAre("transaction", "level_completed"));
    }
    EXPECT_EQ(analytics.Last("transaction").Text("source"), "level_completed_panel");
    EXPECT_EQ(analytics.Last("transaction").Int("amount"), -5);
}

TEST_F(LevelCompletedTest, AClaimThatEarnsNothingLeavesTheScreenUsable) {
    const auto expectUsable = [this](const char* after) {
        EXPECT_TRUE(IsPointerSwinging()) << after;
        EXPECT_TRUE(Screen().claimButton->interactable && Screen().skipAdsButton->interactable &&
                    Screen().noThanksButton->interactable && Screen().settingsButton->interactable)
            << after;
        EXPECT_EQ(Screen().rewardText->color, Color::WHITE) << after;
    };
    OpenClaim();
    ads.available = false;
    WaitForMultiplier(3);
    Tap(*Screen().claimButton);
    expectUsable("no video");
    // The two steps taken in expectUsable leave the pointer in the middle, so the failed claim did
    // not send it back to the start as a skipped video does below.
    EXPECT_EQ(Screen().RewardMultiplier(), 3);
    EXPECT_TRUE(Screen().GetObject().Find("No Video Message"));

    ads.available = true;
    Tap(*Screen().claimButton);
    EXPECT_NE(Screen().rewardText->color, Color::WHITE);
    ads.Finish(RewardedResult::Skipped);
    EXPECT_NEAR(Pointer(), 325, 0.01f);
    expectUsable("skipped");

    // Here the outcome arrives inside the press itself, so the screen must not lock after it has
    // already been released.
    ads.outcomeAtOnce = RewardedResult::Skipped;
    Tap(*Screen().claimButton);
    expectUsable("skipped at once");

    Tap(*Screen().noThanksButton);
    ExpectNextLevelWith(100);
}

TEST_F(LevelCompletedTest, ARewardThatComesAtOnceLocksTheScreenToo) {
    // The reward is then given without a video, hence no "rw_started" among the events. It arrives
    // within the first press, and the three presses after it must still find the screen locked.
    config["pass_rewarded_videos"] = "true";
    OpenClaim();
    WaitForMultiplier(2);
    TapEveryButton();
    ExpectNextLevelWith(200);
    EXPECT_THAT(analytics.Names(), ElementsAre("rw_tapped", "rw_ad_completed", "level_completed"));
}

TEST_F(LevelCompletedTest, TheClaimAndTheSettingsWaitForTheMeter) {
    LaunchAtLevel(3);
    CompleteLevel();
    for (float seconds : {0.5f, 1.6f}) {
        RunFor(seconds);
        TapEveryButton();
        EXPECT_TRUE(Screen().IsLive());
        EXPECT_FALSE(IsClaimOpen());
    }
    ASSERT_TRUE(RunUntil(IsClaimOpen, 0.3f));
    EXPECT_FLOAT_EQ(Meter().innerImageObject->fillAmount, 0.25f);
    EXPECT_TRUE(Near(Meter().GetObject().LocalPosition(), {0, 400, 0}));

    // The settings cut the wait for the no-thanks button short; it starts again, and the meter does not.
    RunFor(1);
    Tap(*Screen().settingsButton);
    RunFor(3);
    Tap(*Find<SettingsPanel>()->closeButton);
    EXPECT_TRUE(IsClaimOpen());
    // The button is due about two seconds after the settings close. Had the second before they
    // opened counted, 1 + 1.8 would have shown it already.
    RunFor(1.8f);
    EXPECT_FALSE(Screen().noThanksButton->IsLive());
    RunFor(0.3f);
    Tap(*Screen().noThanksButton);
    ExpectNextLevelWith(100);
    // One step of 25; a meter that ran again after the settings would have saved 50.
    EXPECT_EQ(Saved().gloveFillAmount, 25);
}

TEST_F(LevelCompletedTest, ADeclinedGloveComesBackEveryThirdLevelUntilItIsTaken) {
    LaunchAtLevel(2);
    std::vector<std::string> seen;
    for (int level = 2; level <= 12; ++level) seen.push_back(RunMeter(level == 11));
    // Level 5 fills the meter and is declined, so the offer returns at 8 and 11 from 75%, one step
    // short of full. It is taken at 11, and level 12 fills from zero for the next glove.
    EXPECT_THAT(seen, ElementsAre("0%-25%", "25%-50%", "50%-75%", "75%-100%!", "none", "none", "75%-100%!",
                                  "none", "none", "75%-100%!", "0%-25%"));
    EXPECT_EQ(Saved().selectedGloveID, Controller().itemVariableManager->gloves[1].name);

    Record().glovePopupShownLevel = Record().level;
    EXPECT_EQ(RunMeter(), "none") << "a level whose offer has been shown";
    Record().selectedGloveID = Controller().itemVariableManager->gloves.back().name;
    Record().AddOwnedItem(Record().selectedGloveID);
    EXPECT_EQ(RunMeter(), "none") << "the last glove";
}

TEST_F(LevelCompletedTest, TheMeterCopesWithAnyStepAndFrequency) {
    struct Case {
        std::string step, frequency;
        std::vector<std::string> seen;
    };
    config["no_thanks_button_delay"] = "0";
    // Two steps of 53 stop at 100, and frequency 0 does not bring a declined offer back. With -1
    // it returns at the next level, starting from 100 - 60 = 40, and with -2 at the second one. A
    // huge step is held to the range, and a zero or negative one leaves the meter at 0.
    for (const Case& c : {Case{"53", "0", {"0%-53%", "53%-100%!", "none"}},
                          Case{"60", "-1", {"0%-60%", "60%-100%!", "40%-100%!"}},
                          Case{"10000000", "-2", {"0%-100%!", "none", "0%-100%!"}},
                          Case{"0", "3", {"0%-0%", "0%-0%"}}, Case{"-25", "3", {"0%-0%", "0%-0%"}}}) {
        config["glove_fill_percentage_each_level"] = c.step;
        config["glove_popup_frequency"] = c.frequency;
        StartAfresh();
        LaunchAtLevel(2);
        for (const std::string& expected : c.seen) EXPECT_EQ(RunMeter(), expected) << c.step;
    }
}

} // namespace
