/*
 * Tests the enemies that stand or slide and may shoot, and the hitters and pushers that belong to
 * a gate. Each test places one or more of them in a launched level, fires plain or ice shots from
 * close by, and reads health, position, animation and the bullets in flight. Time matters
 * throughout: firing itself takes six steps, and ice lasts two seconds, so the waits are chosen to
 * end just before or after a thaw, a punch or a shot.
 */
#include <fmt/core.h>

#include <algorithm>

#include "content/levels/fields.h"
#include "engine/render/animator.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "obstacle_test.h"
#include "runner/gates/gate_controller.h"
#include "runner/guns/throwable_pool_manager.h"
#include "runner/stickmen/hitter_stickman_controller.h"
#include "runner/stickmen/pusher_stickman_controller.h"
#include "runner/stickmen/stickman_controller.h"

namespace {

using Hitter = HitterStickmanController;
using Pusher = PusherStickmanController;

class StickmanTest : public ObstacleTest {
protected:
    // Its power is the default 1, so it takes 1 health as well as freezing.
    static constexpr Shot ICE_SHOT{.iceLevel = 1};

    // The fields follow a comma inside the JSON object, so they must not be empty or end with a
    // comma.
    StickmanController& PlaceEnemy(const std::string& fields) {
        return PlaceA<StickmanController>(R"({"piece": "stickman", "z": 250, )" + fields + "}");
    }

    GateController& PlaceGate(const std::string& stickman) {
        // fmt turns doubled braces into single ones. Only the pair in quotes is replaced by the
        // stickman.
        return PlaceA<GateController>(fmt::format(
            R"({{"piece": "gate", "stat": "range", "value": 5, "z": 250, "stickman": "{}"}})", stickman));
    }

    // The runner, who has no guns, comes near enough to set the pusher off, and stops there.
    void SetPusherOff() {
        StartShootingAt(210, 0);
        ASSERT_TRUE(RideTo(222));
        // Without this the runner would ride on and take the gate that the pusher is moving.
        Player().follower->followSpeed = 0;
    }

    // From between the gate and its stickman.
    void FireAtGate(const GateController& gate, Shot shot) {
        // The pusher walks about 2 behind his gate, which is where Fire would start its shot.
        FireFrom(gate.GetObject().Position() - FORWARD, shot);
    }

    // Counts the steps in which more bullets are out of the pool than before. Bullets that return
    // to the pool are not counted, and the game moves on by the given seconds.
    int CountBullets(const StickmanController& shooter, float seconds) {
        const auto& pool = shooter.StickmanShooter->GetObject().Get<ThrowablePoolManager>()->ThrowablePool;
        int fired = 0;
        for (int step = 0; step < seconds * 60; ++step) {
            const int flying = pool.TakenCount();
            Step();
            fired += pool.TakenCount() > flying;
        }
        return fired;
    }
};

// Only whole groups of five levels count: 10 + 2 * (4 / 5) = 10, then 12 at level 5 and 14 at
// level 10.
TEST_F(StickmanTest, EnemyGrowsEveryFewLevels) {
    for (const auto& [level, shown] : {std::pair{4, "10"}, {5, "12"}, {10, "14"}}) {
        LaunchAtLevel(level);
        EXPECT_EQ(PlaceEnemy(R"("health": 10, "grows_every": 5, "grows_by": 2)").healthText->text, shown);
    }
}

// The way is 20 long and takes 4 seconds, so after 2 he is halfway, at 240 or 260. Any delay at
// the start would show there. He begins to shoot once he has arrived.
TEST_F(StickmanTest, SlidingEnemyRunsHisWholeWayFromHisFirstFrame) {
    LaunchAtLevel(2);
    for (const auto& [move, end] : {std::pair{"towards", 230.f}, {"away", 270}}) {
        SCOPED_TRACE(move);
        StickmanController& enemy = PlaceEnemy(fmt::format(R"("kind": "shooter", "move": "{}")", move));
        RunFor(2);
        EXPECT_NEAR(ZOf(enemy), (250 + end) / 2, 0.2f);
        RunFor(2.1f);
        EXPECT_EQ(ZOf(enemy), end);
        EXPECT_EQ(enemy.StickmanAnimator->State(), "Shoot");
    }
}

TEST_F(StickmanTest, EnemyFallsWhereHeIsShotAndPaysOnce) {
    LaunchAndRide();
    StickmanController& enemy =
        PlaceEnemy(R"("health": 4, "kind": "shooter", "interval": 0.1, "move": "away")");
    Fire(enemy, {3});
    EXPECT_EQ(enemy.Filler->fillAmount, 0.25f);
    // 1 health is left, so the first of the two shots kills him. The second shot and the direct
    // hit must not pay again.
    Fire(enemy, {3, 2});
    enemy.DecreaseHealth(1);
    const float fellAt = ZOf(enemy);
    // With an interval of 0.1 he would fire many times in 5 seconds if his death did not end the
    // shooting and the sliding.
    EXPECT_EQ(CountBullets(enemy, 5), 0);
    EXPECT_EQ(ZOf(enemy), fellAt);
    EXPECT_EQ(enemy.StickmanAnimator->State(), "Dying");
    EXPECT_TRUE(HasShrunkAway(enemy));
    EXPECT_EQ(RunMoney(), 3 + Controller().GetIncome());
}

TEST_F(StickmanTest, IceStopsAShooterForGoodAndSilencesHimUntilItMelts) {
    LaunchAtLevel(2);
    StickmanController& enemy = PlaceEnemy(R"("kind": "shooter", "interval": 0.7, "move": "towards")");
    Step();
    EXPECT_EQ(enemy.StickmanAnimator->State(), "Run");
    EXPECT_EQ(CountBullets(enemy, 2), 2);
    Fire(enemy, ICE_SHOT);
    const float frozenAt = ZOf(enemy);
    EXPECT_EQ(CountBullets(enemy, 1), 0);
    // A second ice shot must not start the two seconds again. About 1.1 have passed by now, so he
    // thaws around 2 and fires before 2.6. With a new start he would be silent until about 3.1.
    Fire(enemy, ICE_SHOT);
    EXPECT_EQ(audio.Count("IceSound"), 1);
    EXPECT_TRUE(enemy.IceBlock->IsActive());
    EXPECT_EQ(CountBullets(enemy, 0.7f), 0);
    EXPECT_GT(CountBullets(enemy, 0.7f), 0);
    EXPECT_FALSE(enemy.IceBlock->IsActive());
    // He has thawed and shoots again, but he does not finish his way.
    EXPECT_EQ(ZOf(enemy), frozenAt);
}

TEST_F(StickmanTest, AShooterFrozenAfterHisShotFiresNoMoreInThatCycleNorInAnotherBesideIt) {
    // Every 0.1 s a cycle of 0.4 s would start beside the running one, and the ice would stop only the
    // newest.
    for (const char* interval : {"0.1", "1"}) {
        SCOPED_TRACE(interval);
        LaunchAtLevel(2);
        StickmanController& enemy = PlaceEnemy(fmt::format(R"("kind": "shooter", "interval": {})", interval));
        const auto& pool = enemy.StickmanShooter->GetObject().Get<ThrowablePoolManager>()->ThrowablePool;
        // Waits until the bullet is out, so that the ice hits the part of the cycle after the
        // shot.
        ASSERT_TRUE(RunUntil([&] { return pool.TakenCount() > 0; }));
        Fire(enemy, ICE_SHOT);
        // Two seconds in the ice, then the rest of the cycle, which has fired already.
        EXPECT_EQ(CountBullets(enemy, 2.3f), 0);
        EXPECT_GT(CountBullets(enemy, 1), 0);
    }
}

// Two shots of power 1 use up the 2 health, so the second ice shot kills. It must not put ice on
// the dead, and the bar has to be gone half a second later.
TEST_F(StickmanTest, EnemyShotInHisIceLeavesNeitherIceNorHealthBar) {
    LaunchAtLevel(2);
    StickmanController& enemy = PlaceEnemy(R"("health": 2)");
    Fire(enemy, ICE_SHOT);
    RunFor(2);
    Fire(enemy, ICE_SHOT);
    EXPECT_FALSE(enemy.IceBlock->IsActive());
    RunFor(0.5f);
    EXPECT_FALSE(enemy.SliderParent->IsActive());
}

TEST_F(StickmanTest, BulletsSlowTheRunnerSoNoShooterMayReachTheMergeStop) {
    LaunchAndRide();
    PlaceEnemy(R"("kind": "shooter", "interval": 0.5)");
    StartShootingAt(220, 0);
    // One step lets the speed of the shooting phase settle before it is read.
    Step();
    const float fullSpeed = Speed();
    EXPECT_TRUE(RunUntil([&] { return Speed() < fullSpeed; }, 2.5f));
    // Sliding 20 towards the runner would bring him from 190 to 170, and such a piece is refused
    // when it is placed.
    EXPECT_THROW(Place(R"({"piece": "stickman", "kind": "shooter", "move": "towards", "z": 190})"),
                 LevelError);
}

// Each punch takes 1 from the gate. Nothing happens in the 3 seconds before the phase begins.
// Punches at 2 and 4 seconds then fall between the checks at 1.9 and 4.2, and 5 becomes 3. The
// last wait covers the time of a third, which must not come.
TEST_F(StickmanTest, HitterPunchesEveryTwoSecondsOfTheShootingPhaseUntilShot) {
    LaunchAndRide();
    GateController& gate = PlaceGate("hitter");
    RunFor(3);
    EXPECT_EQ(gate.GetBuffAmount(), 5);
    StartShootingAt(160, 0);
    RunFor(1.9f);
    EXPECT_EQ(gate.GetBuffAmount(), 5);
    RunFor(2.3f);
    EXPECT_EQ(gate.GetBuffAmount(), 3);
    Fire(*Find<Hitter>(), {});
    RunFor(2.5f);
    EXPECT_EQ(gate.GetBuffAmount(), 3);
    EXPECT_TRUE(HasShrunkAway(*Find<Hitter>()));
}

TEST_F(StickmanTest, TakingAGateDismissesItsStickman) {
    for (const char* stickman : {"hitter", "pusher"}) {
        SCOPED_TRACE(stickman);
        LaunchAndRide();
        GateController& gate = PlaceGate(stickman);
        StartShootingAt(210, 0);
        ASSERT_TRUE(RunUntil([&] { return gate.IsDeactivated(); }));
        // Nobody has fired here, so it is the taking of the gate that ends him.
        EXPECT_TRUE(Find<GateStickmanController>()->IsDead());
    }
}

TEST_F(StickmanTest, PusherTakesHisGateAwayAndStartsOverAfterIce) {
    LaunchAndRide();
    GateController& gate = PlaceGate("pusher");
    Pusher& pusher = *Find<Pusher>();
    SetPusherOff();
    RunFor(1);
    FireAtGate(gate, ICE_SHOT);
    const float frozenAt = ZOf(pusher);
    EXPECT_GT(frozenAt, 252);
    // Together with the 0.1 seconds of firing this stays just short of the two seconds of ice.
    RunFor(1.8f);
    EXPECT_EQ(ZOf(pusher), frozenAt);
    ASSERT_TRUE(RunUntil([&] { return pusher.IsDead(); }));
    // The way of 20 is measured again from where he froze, whatever he had walked before, and the
    // gate ends up about 2 ahead of him.
    EXPECT_NEAR(ZOf(gate), frozenAt + 20, 0.01f);
    EXPECT_NEAR(ZOf(gate) - ZOf(pusher), 2, 0.1f);
}

TEST_F(StickmanTest, FallenPusherPushesNothing) {
    LaunchAndRide();
    GateController& gate = PlaceGate("pusher");
    Fire(*Find<Pusher>(), {});
    // From 214 the ride passes 222, where a living pusher would have set off.
    StartShootingAt(214, 0);
    RunFor(2);
    EXPECT_EQ(ZOf(gate), 250);
    EXPECT_TRUE(HasShrunkAway(*Find<Pusher>()));
}

// The wall at 258 cuts the gate's way short. The pusher has to give up behind it and not walk
// through.
TEST_F(StickmanTest, PusherFallsWhenHisGateRunsIntoAWall) {
    LaunchAndRide();
    GateController& gate = PlaceGate("pusher");
    Place(R"({"piece": "wall", "z": 258})");
    SetPusherOff();
    RunFor(5);
    EXPECT_NEAR(ZOf(gate), 257, 1);
    EXPECT_TRUE(Find<Pusher>()->IsDead());
    EXPECT_LT(ZOf(*Find<Pusher>()), ZOf(gate));
}

TEST_F(StickmanTest, GateStickmenOutliveTheirGates) {
    for (const char* stickman : {"hitter", "pusher"}) {
        SCOPED_TRACE(stickman);
        LaunchAndRide();
        GateController& gate = PlaceGate(stickman);
        SetPusherOff();
        FireAtGate(gate, ICE_SHOT);
        // The pusher is under way and the ice still holds when the gate goes. What was due after
        // the thaw now runs without it, and the reference to the gate must not be used any more.
        Controller().UnloadCurrentLevel();
        RunFor(5);
        Fire(*Find<GateStickmanController>(), {});
        EXPECT_TRUE(Find<GateStickmanController>()->IsDead());
    }
}

TEST_F(StickmanTest, GateStickmenDressUpFromLevelEleven) {
    for (const int level : {10, 11}) {
        LaunchAtLevel(level);
        // Six are placed and only the sum of their hats is checked, so a single one may be
        // bareheaded at level 11.
        for (int i = 0; i < 6; ++i) PlaceGate("hitter");
        int hats = 0;
        for (const Ref<Hitter> hitter : Scene::Root().GetAllInChildren<Hitter>()) {
            hats +=
                std::ranges::count_if(hitter->items.hats, [](Ref<Object> hat) { return hat->IsActive(); });
        }
        EXPECT_EQ(hats > 0, level == 11);
    }
}

} // namespace
