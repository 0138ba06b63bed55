/*
 * Shoots at walls, ball stacks and the blocks of the last rows, or rides into them, and checks
 * what health they keep, what they pay and which sounds and events follow. Most tests launch a
 * level, place a piece, fire at it with helpers that also step the game, and then read the piece.
 * The tests of the rows differ: the rows come from the ending, so the ending and any config are
 * set before the launch. Money is read through RunMoney, because it takes time to reach the
 * counter.
 */
#include <fmt/core.h>

#include "engine/widgets/text.h"
#include "obstacle_test.h"
#include "runner/obstacles/ball_obstacle_controller.h"
#include "runner/obstacles/end_game_manager.h"
#include "runner/obstacles/end_game_obstacle_controller.h"
#include "runner/obstacles/game_obstacle_controller.h"

namespace {

using Wall = GameObstacleController;
using Block = EndGameObstacleController;

// A hit stronger than what is left must show 0 and not a negative number: 10 - 2.5 = 7.5, and then
// 20 more.
TEST_F(ObstacleTest, WallCountsDownAndCrumblesUnlessImmune) {
    LaunchAndRide();
    Wall& wall = PlaceA<Wall>(R"({"piece": "wall", "z": 200, "health": 10})");
    Wall& steel = PlaceA<Wall>(R"({"piece": "wall", "z": 220, "immune": true})");
    Fire(wall, {2.5f});
    EXPECT_EQ(wall.healthText->text, "7.5");
    Fire(wall, {20});
    Fire(steel, {20});
    RunFor(0.5f);
    EXPECT_EQ(wall.healthText->text, "0");
    EXPECT_TRUE(HasShrunkAway(wall));
    EXPECT_EQ(steel.CurrentHealth(), 10);
}

// Each level adds maxHealth / divisor: 20 + 1 * 20 / 4 = 25 at level 1 and 20 + 10 * 5 = 70 at
// level 10. A divisor of 0 means no growth.
TEST_F(ObstacleTest, WallGrowsWithTheLevel) {
    struct Case {
        int level, divisor;
        float health;
    };
    for (const Case& c : {Case{1, 4, 25}, Case{10, 4, 70}, Case{10, 0, 20}}) {
        SCOPED_TRACE(c.health);
        LaunchAtLevel(c.level);
        // The fields are set after Add, so a wall must not settle its health inside Add.
        Wall& wall = Object::Instantiate([](Object&) {})->Add<Wall>();
        wall.maxHealth = 20;
        wall.shouldIncreaseHealthPerLevel = true;
        wall.numOfIncreasePerHealth = c.divisor;
        Step();
        EXPECT_EQ(wall.CurrentHealth(), c.health);
    }
}

TEST_F(ObstacleTest, RunnerShootsThroughAWeakWallAndIsStoppedByAStrongOne) {
    LaunchAndRide();
    Wall& weak = PlaceA<Wall>(R"({"piece": "wall", "z": 220, "health": 2})");
    Wall& strong = PlaceA<Wall>(R"({"piece": "wall", "z": 260, "health": 500})");
    StartShootingAt(180);
    ASSERT_TRUE(RideTo(255));
    EXPECT_TRUE(weak.IsDead());
    ASSERT_TRUE(RunUntil([] { return Controller().IsLevelOver(); }));
    // More than 50 short of the wall, so the runner has been thrown back and has not just stopped
    // in front of it.
    EXPECT_LT(PlayerPosition().z, ZOf(strong) - 50);
    EXPECT_EQ(analytics.Count("level_failed"), 1);
}

// 12 health over 4 balls is 3 for each ball. A hit ends at the edge of the ball it breaks: at 10
// left, a shot of 5 only goes down to 9. Two shots of 3 in one step each break a ball, 9 to 6 to
// 3, but at 3 left the second finds nothing, so the bursts end at 4.
TEST_F(ObstacleTest, BallStackPaysBallByBallAndIgnoresHitsOnceEmpty) {
    LaunchAndRide();
    auto& stack =
        PlaceA<BallObstacleController>(R"({"piece": "ball_stack", "z": 200, "health": 12, "balls": 4})");
    int bursts = 0;
    BallObstacleController::OnBallLayerDestroyed.Subscribe(&stack, [&bursts](Vec3) { ++bursts; });

    struct Case {
        Shot shot;
        const char* shown;
        int bursts;
    };
    for (const Case& c :
         {Case{{2}, "10", 0}, Case{{5}, "9", 1}, Case{{3, 2}, "3", 3}, Case{{3, 2}, "0", 4}}) {
        Fire(stack, c.shot);
        EXPECT_EQ(stack.healthText->text, c.shown);
        EXPECT_EQ(bursts, c.bursts);
    }
    // No shot gets this far, since the stack has lost its collider.
    stack.DecreaseHealth(3);
    EXPECT_EQ(RunMoney(), 4 * (3 + Controller().GetIncome()));
    EXPECT_EQ(stack.GetObject().Position().y, -5);
}

// The number of balls is the health rounded up, if that is less than the 5 asked for: 2.5 gives 3
// and 0.2 still gives 1.
TEST_F(ObstacleTest, BallStackHasNoMoreBallsThanHealth) {
    LaunchAtLevel(2);
    for (const auto& [health, balls] : {std::pair{2.f, 2}, {2.5f, 3}, {0.2f, 1}}) {
        const std::string piece =
            fmt::format(R"({{"piece": "ball_stack", "z": 200, "health": {}, "balls": 5}})", health);
        EXPECT_EQ(PlaceA<BallObstacleController>(piece).BallsLeft(), balls);
    }
}

class RowsTest : public ObstacleTest {
protected:
    // The ending has to be known before the launch, so it is set here and not in the tests.
    RowsTest() { ending = R"({"piece": "rows", "z": 330})"; }

    // Searches the scene anew on each call, so the result fits the level that is loaded now. A row
    // that does not exist gives an empty list, on which front() must not be called.
    static std::vector<Ref<Block>> Row(int index) {
        std::vector<Ref<Block>> blocks = Scene::Root().GetAllInChildren<Block>();
        std::erase_if(blocks, [index](Ref<Block> block) { return block->GetObstacleIndex() != index; });
        return blocks;
    }

    static float SignZ() { return Find<EndGameManager>()->highscoreSign->Position().z; }

    // For tests that launch several times: called after each launch, it makes the counts cover
    // that run alone.
    void ForgetEvents() {
        analytics.events.clear();
        audio.played.clear();
    }

    // Without guns, from just before that row.
    void RunIntoRow(int index, float x) {
        SteerTo(x);
        StartShootingAt(ZOf(*Row(index).front()) - 6, 0);
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(RunUntil([] { return Controller().IsLevelOver(); }));
        // Time for a second completion to show up, if there were one.
        RunFor(1);
    }
};

// Rows past the end of a list use its last entry, as row 7 does with 11 and 600000. The single
// blocks of rows 4 and 9 have 5 health more than their entry: 9 + 5 = 14 and 11 + 5 = 16.
TEST_F(RowsTest, BlocksHaveTheirRowsHealthAndPayItsMoneyOnce) {
    config["end_game_obstacle_healths"] = R"("1,3,5,7,9,11")";
    config["end_game_obstacle_earnings"] = R"("1,20,300,4000,50000,600000")";
    LaunchAndRide();
    struct Case {
        int row;
        size_t blocks;
        float health, money;
    };
    for (const Case& c :
         {Case{0, 3, 1, 1}, Case{4, 1, 14, 50000}, Case{7, 3, 11, 600000}, Case{9, 1, 16, 600000}}) {
        SCOPED_TRACE(c.row);
        ASSERT_EQ(Row(c.row).size(), c.blocks);
        Block& block = *Row(c.row).front();
        EXPECT_EQ(ZOf(block), 330 + 10 * c.row);
        EXPECT_EQ(block.CurrentHealth(), c.health);
        const float before = RunMoney();
        // Either shot is enough to destroy the block. The second one and the direct hit after it
        // must not pay again.
        Fire(block, {c.health, 2});
        block.DecreaseHealth(1);
        EXPECT_EQ(RunMoney() - before, c.money);
    }
    EXPECT_EQ(audio.Count("EndGameHit"), 4);
}

TEST_F(RowsTest, BlocksPayNothingWithoutEarnings) {
    config["end_game_obstacle_earnings"] = R"("")";
    LaunchAndRide();
    Fire(*Row(0).front(), {});
    // The block must still fall to a shot of power 1, even though it pays nothing.
    EXPECT_TRUE(Row(0).front()->IsDead());
    EXPECT_EQ(RunMoney(), 0);
}

// The order of the cases matters, because the high score is kept from one launch to the next. Row
// 2 saves 2 * 10 = 20, row 1 would save 10 and must leave the 20, and row 4 raises it to 40.
TEST_F(RowsTest, TouchingOneBlockOrTwoCompletesTheLevelOnceAndOnlyEverAdvancesTheSign) {
    constexpr float BETWEEN_TWO = 1.5f, FAR_LEFT = -4;
    struct Case {
        int row;
        float x, health, savedZ;
    };
    for (const Case& c : {Case{2, BETWEEN_TWO, 5, 20}, Case{1, FAR_LEFT, 3, 20}, Case{4, 0, 14, 40}}) {
        SCOPED_TRACE(c.row);
        LaunchAndRide();
        ForgetEvents();
        RunIntoRow(c.row, c.x);
        EXPECT_EQ(audio.Count("LevelComplete"), 1);
        // An ASSERT, since the lines below read the last of these events.
        ASSERT_EQ(analytics.Count("level_end_finished"), 1);
        EXPECT_EQ(analytics.Last("level_end_finished").Int("level_end_obstacle_index"), c.row);
        EXPECT_EQ(analytics.Last("level_end_finished").Real("level_end_obstacle_health"), c.health);
        EXPECT_EQ(Saved().highScoreZPosition, c.savedZ);
        EXPECT_EQ(SignZ(), 330 + c.savedZ);
    }
}

TEST_F(RowsTest, PrizeGunEndsTheRunForAnyLengthOfRows) {
    config["end_game_obstacle_healths"] = R"("1")";
    for (const auto& [count, spacing] : {std::pair{0, 10}, {3, 85}}) {
        SCOPED_TRACE(count);
        config["end_game_obstacle_row_count"] = std::to_string(count);
        config["end_game_distance_between_obstacles"] = std::to_string(spacing);
        LaunchAndRide();
        ForgetEvents();
        StartShootingAt(290);
        SteerTo(3);
        ASSERT_TRUE(RunUntil([] { return Controller().IsLevelOver(); }, 60));
        // The run ends about 10 past the space the rows take up: at 340 without rows, and at 340 +
        // 3 * 85 = 595 with three.
        EXPECT_NEAR(PlayerPosition().z, 340 + count * spacing, 3);
        RunFor(2);
        EXPECT_EQ(analytics.Count("level_end_gun_reached"), 1);
        EXPECT_EQ(audio.Count("LevelComplete"), 1);
    }
}

// The rows start at 180 here and not at 330. The sign keeps its distance from them: 180 + 40 =
// 220.
TEST_F(RowsTest, TutorialBringsRowsAndSignCloser) {
    Launch(R"("highScoreZPosition": 40)");
    Step();
    EXPECT_EQ(ZOf(*Row(0).front()), 180);
    EXPECT_EQ(SignZ(), 220);
}

} // namespace
