/*
 * Rides the runner through launched levels and checks how he moves, stops, collects and shoots.
 * The tests set pieces, ending or config first, launch, jump close to the spot of interest with
 * StartShootingAt or JumpTo, and let game time pass before they read speed, position, counters or
 * events. Many checks come in pairs around a moment, one just before something is due and one just
 * after, so the lengths of the RunFor calls belong together and cannot be changed one by one.
 */
#include <fmt/core.h>

#include <cmath>

#include "engine/platform/input.h"
#include "engine/scene/game_time.h"
#include "runner/guns/gun_controller.h"
#include "support/runner_test.h"
#include "ui/game_over_panel.h"

namespace {

class PlayerTest : public RunnerTest {
protected:
    static bool HasFailed() { return PanelManager::IsPanelActive<GameOverPanel>(); }
    static GunController& Gun(int index) { return *Player().CarriedGuns().at(index)->Get<GunController>(); }

    // Jumps to 3 before the wall without guns, so that the wall cannot be shot away. Returns as
    // soon as the runner stands still, before the throw back has come to its end.
    void RideIntoWall() {
        pieces = R"({"piece": "wall", "z": 300, "health": 50})";
        LaunchAndRide();
        StartShootingAt(297, 0);
        ASSERT_TRUE(RunUntil([] { return Speed() == 0; }));
    }

    // Real seconds until the value changes, at most ten.
    float SecondsUntilChange(const std::function<float()>& value) {
        // If nothing changes, the result is ten seconds and not a failure, so the caller has to
        // check an upper bound.
        const float start = value();
        int steps = 0;
        for (; value() == start && steps < 10 * Time::STEPS_PER_SECOND; ++steps) Step();
        return static_cast<float>(steps) * Time::STEP;
    }
};

// A drag moves him by 1 for every 100 pixels: 150 pixels give 1.5. The second drag of -950 would
// take him to -8 and is held at the lower limit.
TEST_F(PlayerTest, WaitsForTheStartAndThenFollowsTheDragWithinItsLimits) {
    LaunchAtLevel(2);
    RunFor(1);
    EXPECT_TRUE(Near(PlayerPosition(), {}));

    StartLevel();
    RunFor(1);
    EXPECT_NEAR(PlayerPosition().z, 4, 0.2f);
    Drag({500, 700}, {650, 700});
    EXPECT_NEAR(PlayerPosition().x, 1.5f, 1e-3f);
    Drag({1000, 700}, {50, 700});
    EXPECT_FLOAT_EQ(PlayerPosition().x, Player().PlatformLimits().MinValue);
}

TEST_F(PlayerTest, AFingerThatIsAlreadyDownDoesNotThrowItSideways) {
    LaunchAtLevel(2);
    // The finger goes down far from the middle before the ride begins. Only later movement may
    // count, not the place of the press.
    Input::ReportPress({900, 900});
    Step(5);
    ASSERT_TRUE(Player().IsGameStarted());
    EXPECT_EQ(PlayerPosition().x, 0);

    PanelManager::ShowPanel<PausePanel>(true, true);
    // Moves by 700 pixels while the panel is open. None of it may reach the runner, neither now
    // nor after the panel has closed.
    Input::ReportMove({200, 900});
    Step(2);
    PanelManager::ShowLastPanelOnHistory();
    Step(2);
    EXPECT_EQ(PlayerPosition().x, 0);

    // 100 pixels from where the finger was when play went on, so 1 to the right. Measured from the
    // press at 900, it would be 6 to the left.
    Input::ReportMove({300, 900});
    Step();
    EXPECT_NEAR(PlayerPosition().x, 1, 1e-3f);
}

TEST_F(PlayerTest, EveryScrewdriverCanGetRoundAWall) {
    pieces = R"({"piece": "wall", "z": 200})";
    LaunchAndRide(R"("level": 2, "startScrewXp": 9000)");
    // The limits for a double hand must reach at least as far right as the present ones, or a
    // wider row of guns could not pass where this one does.
    for (const ClampVariable& limits : Controller().doubleHandPlatformLimits) {
        EXPECT_GE(limits.MaxValue, Player().PlatformLimits().MaxValue);
    }
    SteerTo(4);
    StartShootingAt(195, 0);
    // There are no guns to break the wall, so getting to 205 shows that x = 4 leads past it.
    EXPECT_TRUE(RideTo(205));
}

// Behind a band the speed of the current phase returns: 4 before the shooting and 10 during it.
// The check points lie 5 and 15 past the start of each band, one on it and one beyond it.
TEST_F(PlayerTest, BandsSetTheSpeedOnlyWhileItIsOnThem) {
    pieces = R"({"piece": "fast_band", "z": 10}, {"piece": "slow_band", "z": 200})";
    LaunchAndRide();
    for (const auto& [z, speed] : {std::pair{15.f, 20}, {25, 4}}) {
        ASSERT_TRUE(RideTo(z));
        EXPECT_EQ(Speed(), speed);
    }
    StartShootingAt(195);
    for (const auto& [z, speed] : {std::pair{205.f, 5}, {215, 10}}) {
        ASSERT_TRUE(RideTo(z));
        EXPECT_EQ(Speed(), speed);
    }
}

TEST_F(PlayerTest, BandsAndBulletsDoNotMoveARideThatIsMeantToStand) {
    // The band starts 3 behind the runner, so he is standing on it. Neither the band nor the
    // slowing, which ends in a return to speed, may set him moving.
    const auto expectToStand = [this] {
        Place(R"({"piece": "fast_band", "z": )" + std::to_string(PlayerPosition().z - 3) + "}");
        Player().TemporarilySlowPlayer();
        RunFor(0.5f);
        EXPECT_EQ(Speed(), 0);
    };
    // Used by the third check only, which needs rows to end the level, but it must be set before
    // the launch.
    ending = R"({"piece": "rows", "z": 330})";
    LaunchAtLevel(2);
    expectToStand();

    StartLevel();
    JumpTo(Track::CRAFTING_ZONE_Z - 2);
    ASSERT_TRUE(RunUntil([] { return Player().IsMergeStarted(); }));
    expectToStand();

    StartShootingAt(325, 0);
    ASSERT_TRUE(RunUntil([] { return Controller().IsLevelOver(); }));
    expectToStand();
}

TEST_F(PlayerTest, TheEntranceEndsRideAndVolleysForGood) {
    LaunchAndRide();
    StartShootingAt(Track::ENTRANCE_Z - 2);
    ASSERT_TRUE(RunUntil([] { return Speed() == 0; }));
    Player().TemporarilySlowPlayer();
    // Longer than the 1 / 1.1 = 0.91 seconds between volleys at fire rate 1, so a volley that was
    // still running would be heard.
    RunFor(1.5f);
    EXPECT_EQ(Speed(), 0);
    EXPECT_EQ(audio.Count("Shoot"), 0);
    EXPECT_EQ(analytics.Count("level_end_started"), 1);
}

TEST_F(PlayerTest, TwoBlocksAtOnceEndTheLevelOnce) {
    ending = R"({"piece": "rows", "z": 330})";
    LaunchAndRide();
    SteerTo(1.5f);
    StartShootingAt(325, 0);
    ASSERT_TRUE(RunUntil([] { return Controller().IsLevelOver(); }));
    // Longer than a wall takes to fail the level, so a late failure would show as well.
    RunFor(3.5f);
    EXPECT_EQ(analytics.Count("level_end_finished"), 1);
    EXPECT_FALSE(HasFailed());
}

// The time of play since the stop is 2 + 0.7 = 2.7 seconds at the first check and 3.1 at the
// second. The three seconds of pause must not count. The two seconds thus start after the throw
// back and not at the touch.
TEST_F(PlayerTest, AWallThrowsItBackAndFailsTheLevelAfterTwoSecondsOfPlay) {
    RideIntoWall();
    RunFor(2);
    EXPECT_NEAR(PlayerPosition().z, 300 - Track::LENGTH / 10, 2);

    Pause();
    RunFor(3);
    Resume();
    RunFor(0.7f);
    EXPECT_FALSE(HasFailed());
    RunFor(0.4f);
    EXPECT_TRUE(HasFailed());
    EXPECT_EQ(analytics.Count("level_failed"), 1);
}

// The slowing gives a standing runner speed 1, from which he gets back to 10. The failure that was
// due must be dropped: 5 seconds after the stop it has still not come.
TEST_F(PlayerTest, ABulletFreesARideThatAWallHasStopped) {
    RideIntoWall();
    RunFor(2);
    Player().TemporarilySlowPlayer();
    EXPECT_EQ(Speed(), 1);
    RunFor(3);
    EXPECT_EQ(Speed(), 10);
    EXPECT_FALSE(HasFailed());
}

// He rides at x = 0 and touches only the 25. The 7 at x = 3 stays where it is, so the sum is not
// 32.
TEST_F(PlayerTest, MoneyIsCreditedOnceItHasFlownAndOnlyIfTouched) {
    pieces = R"({"piece": "money", "z": 5, "amount": 25}, {"piece": "money", "x": 3, "z": 5, "amount": 7})";
    LaunchAndRide();
    ASSERT_TRUE(RideTo(5));
    EXPECT_EQ(Record().runnerSessionCollectable, 0);
    RunFor(1.5f);
    EXPECT_EQ(Record().runnerSessionCollectable, 25);
}

TEST_F(PlayerTest, GatesRaiseStatsAndBuffsUpToTheirCap) {
    pieces = R"({"piece": "gate", "z": 200, "stat": "range", "value": -2},
                {"piece": "skill_gate", "z": 210, "buff": "ice"})";
    LaunchAndRide();
    const float range = Controller().GetRange();
    StartShootingAt(195, 0);
    ASSERT_TRUE(RideTo(215));
    EXPECT_LT(Controller().GetRange(), range);
    EXPECT_EQ(Player().BuffLevel(GunBuffs::Ice), 1);
    EXPECT_EQ(Player().BuffLevel(GunBuffs::Spread), 0);

    // 1 + 9 would be 10, and the cap holds it at 6.
    Player().CollectGunBuff(GunBuffs::Ice, 9);
    EXPECT_EQ(Player().BuffLevel(GunBuffs::Ice), 6);
}

// A stroke takes 1.2 / 1.3^rate seconds, about 0.92 at rate 1 and 0.81 at rate 1.5, which is what
// level 2 of the rate gives. A volley takes 1 / 1.1^rate, about 0.91 at rate 1 and 0.62 at rate 5.
TEST_F(PlayerTest, StrokesVolleysAndExperienceKeepTheirTimes) {
    enum class Measure { StrokeInterval, VolleyInterval, StrokeToExperience, StrokeToExperienceInPause };
    struct Case {
        const char* what;
        std::string record;
        int fireRate;
        Measure measure;
        float seconds;
    };
    const auto strokes = [this] { return static_cast<float>(audio.Count("Screw")); };
    const auto volleys = [this] { return static_cast<float>(audio.Count("Shoot")); };
    const auto experience = [] { return Record().sessionScrewXp; };
    for (const Case& c :
         {Case{"stroke at rate 1", "", 1, Measure::StrokeInterval, 1.2f / 1.3f},
          Case{"stroke at rate 1.5", R"(, "screwdriverRateLevel": 2)", 1, Measure::StrokeInterval,
               1.2f / std::pow(1.3f, 1.5f)},
          Case{"volley at fire rate 1", "", 1, Measure::VolleyInterval, 1 / 1.1f},
          Case{"volley at fire rate 5", "", 5, Measure::VolleyInterval, 1 / std::pow(1.1f, 5.f)},
          Case{"experience", "", 1, Measure::StrokeToExperience, 0.6f},
          Case{"experience in a pause", "", 1, Measure::StrokeToExperienceInPause, 0.6f}}) {
        SCOPED_TRACE(c.what);
        config["shooting_fire_rate_base_value"] = std::to_string(c.fireRate);
        // The record is added behind the level, which is why the extra field starts with a comma.
        LaunchAndRide(R"("level": 2)" + c.record);
        float seconds = 0;
        switch (c.measure) {
            case Measure::StrokeInterval:
                // The first change only finds the start of an interval. The second call then
                // measures a whole one.
                SecondsUntilChange(strokes);
                seconds = SecondsUntilChange(strokes);
                break;
            case Measure::VolleyInterval:
                StartShootingAt(170);
                SecondsUntilChange(volleys);
                seconds = SecondsUntilChange(volleys);
                break;
            case Measure::StrokeToExperience:
                // After the first stroke, whose credit may already be on its way.
                SecondsUntilChange(experience);
                SecondsUntilChange(strokes);
                seconds = SecondsUntilChange(experience);
                break;
            case Measure::StrokeToExperienceInPause:
                SecondsUntilChange(experience);
                SecondsUntilChange(strokes);
                Pause();
                // Experience has to arrive during the pause too, and just as fast. The two steps
                // added make up for the time that goes by in Pause, before the counting starts.
                seconds = 2 * Time::STEP + SecondsUntilChange(experience);
                break;
        }
        // A timer that comes due starts again from 0, so an interval may run up to two steps long.
        EXPECT_GE(seconds, c.seconds - Time::STEP / 2);
        EXPECT_LE(seconds, c.seconds + 2.5f * Time::STEP);
    }
}

TEST_F(PlayerTest, TheFirstVolleyComesOneIntervalAfterTheShootingStarts) {
    LaunchAndRide();
    StartShootingAt(170);
    // The two waits enclose the due time by 0.05 seconds on either side.
    RunFor(Controller().CalculateShootTime() - 0.05f);
    EXPECT_EQ(audio.Count("Shoot"), 0);
    RunFor(0.1f);
    EXPECT_EQ(audio.Count("Shoot"), 1);
}

TEST_F(PlayerTest, ADoubleHandDoublesTheRowAndADroppedGunClosesIt) {
    LaunchAndRide();
    StartShootingAt(170, 2, {.bodyLevel = 0, .gunPower = 30});
    Controller().DoubleHandRewardedWatched();
    RunFor(0.2f);
    ASSERT_EQ(Player().CarriedGuns().size(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Gun(i).gunIndex, i);
        EXPECT_FLOAT_EQ(Gun(i).totalDamage, 1.8f);
        // Four guns 0.7 apart, centred on the runner: -1.05, -0.35, 0.35 and 1.05. Only the
        // outermost guns show a hand.
        EXPECT_NEAR(Gun(i).GetObject().Position().x, -1.05f + 0.7f * i, 1e-3f);
        EXPECT_EQ(Gun(i).LeftHand->IsActive(), i == 0);
        EXPECT_EQ(Gun(i).RightHand->IsActive(), i == 3);
    }

    // There is no gun 7, so that call must do nothing. Of the other four calls, three take a gun
    // and one must not, which leaves one gun with index 0 in the middle.
    for (const int index : {7, 0, 2, 1, 0}) Player().DestroyGun(index);
    RunFor(0.2f);
    ASSERT_EQ(Player().CarriedGuns().size(), 1);
    EXPECT_EQ(Gun(0).gunIndex, 0);
    EXPECT_NEAR(Gun(0).GetObject().Position().x, 0, 1e-3f);
}

} // namespace
