/*
 * Follows coins from the ball that becomes one, through the drop over the board, to the bag, pipe
 * or destroy zone where they end, and checks what they pay. Cases fill the end box, start the
 * level end and either let physics run or put single coins on a target by hand while the lid is
 * shut. The counted sounds, the number of interacted coins and the earned amount must then agree,
 * which shows coins that were lost or counted twice.
 */
#include <fmt/core.h>

#include <algorithm>

#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/random.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "plinko_fixture.h"

namespace {

// Only the two middle slots, 2 and 3, hold bags, of levels 0 and 2 counted from 0.
constexpr char MIDDLE_BAGS[] = R"("level": 3, "gameZonePlacedBagIndexes": [-1, -1, 0, 2, -1, -1])";

class DropTest : public PlinkoTest {
protected:
    static Object& Coin(int index) { return Plinko().endBox->EnteredCollectables().at(index)->GetObject(); }
    static Vec3 OnBoard(Vec2 point) { return Controller().plinkoSection->ToWorld({point, 0}); }
    static Vec3 LeftPipeMouth() { return Plinko().upgradeBox->leftPipeCollider->Position(); }

    // The lid stays shut for another two seconds.
    void BeginDrop(int coins) {
        // The coins go in before the level end begins. Until the lid opens they stay in the box,
        // so a case can move some by hand without the others falling in between.
        FillEndBox(coins);
        Controller().StartLevelEnd();
        Step();
    }

    int Endings() const {
        // A coin makes one of these sounds when it ends, so a sum above the number of coins means
        // that one ended twice.
        return audio.Count("Merge") + audio.Count("CoinDestroySound") + audio.Count("EnterPipeSound");
    }

    static Ref<Object> DropBall(float z, Color color) {
        // The returned Ref does not keep the ball alive: it turns false when the ball is removed,
        // which the callers check.
        const Ref<Object> ball = Object::Instantiate(
            [color](Object& object) {
                object.Add<MeshRenderer>().color = color;
                object.Add<Rigidbody>().SetKinematic(false);
            },
            {.position = Vec3{0, 1, z}});
        Controller().MiniBallCollected(ball);
        return ball;
    }
};

TEST_F(DropTest, EveryCoinEndsOnceLongBeforeTheSafetyTimer) {
    struct Case {
        int coins, seeds;
    };
    for (const Case& c : {Case{0, 1}, Case{1, 10}, Case{100, 8}, Case{400, 2}}) {
        for (int seed = 0; seed < c.seeds; ++seed) {
            SCOPED_TRACE(testing::Message() << c.coins << " coins, seed " << seed);
            Launch(MIDDLE_BAGS);
            // Seeded after the launch, so that random numbers drawn while loading do not shift the
            // run.
            Random::Seed(seed);
            audio.played.clear();
            BeginDrop(c.coins);
            ASSERT_TRUE(RunUntilEarningsShow(25));
            EXPECT_EQ(Plinko().InteractedCoinCount(), c.coins);
            EXPECT_EQ(Endings(), c.coins);
            EXPECT_GE(Record().plinkoSessionCollectable, 20);
            // Few coins may all miss the bags or the pipes by chance, so the spread is checked
            // from 100 coins on.
            if (c.coins < 100) continue;
            EXPECT_GT(audio.Count("Merge"), c.coins / 4);
            EXPECT_GT(audio.Count("EnterPipeSound"), 0);
        }
    }
}

TEST_F(DropTest, BallsRideTheBandAndBecomeCoinsUntilTheLevelEnds) {
    struct Case {
        int level;
        float rideSeconds, boxZ;
    };
    for (const Case& c : {Case{1, 2.375f, 310}, Case{2, 5.375f, 430}}) {
        SCOPED_TRACE(c.level);
        LaunchAtLevel(c.level);
        for (const auto part : Controller().plinkoSideBand->GetAllInChildren<MeshRenderer>())
            EXPECT_TRUE(!part->IsLive() || part->GetObject().Position().z > 159)
                << "over the gun parts' band";
        const auto& coins = Plinko().endBox->EnteredCollectables();
        const Ref<Object> early = DropBall(200, Color::RED), landing = DropBall(190, Color::GREEN),
                          riding = DropBall(165, Color::GREEN);
        // Brackets the arrival: at level 1 there is no coin yet after 2.975 seconds and exactly
        // one after 3.175. The box of level 2 lies 120 further on, and the ride takes 3 seconds
        // longer.
        RunFor(0.2f + c.rideSeconds + 0.4f);
        EXPECT_TRUE(coins.empty());
        RunFor(0.2f);
        ASSERT_EQ(coins.size(), 1u);
        EXPECT_EQ(coins[0]->sprite->color, Color::RED);
        EXPECT_EQ(Coin(0).Position().z, c.boxZ);

        Controller().StartLevelEnd();
        // A second call must change nothing. The two balls still on their way are removed without
        // becoming coins.
        Controller().StartLevelEnd();
        RunFor(1);
        EXPECT_EQ(coins.size(), 1u);
        EXPECT_FALSE(early || landing || riding);
        ASSERT_TRUE(RunUntilEarningsShow());
        EXPECT_EQ(Endings(), 1);
        audio.played.clear();
    }
}

TEST_F(DropTest, CoinsPayByWhereTheyEnd) {
    config["plinko_min_earning_amount"] = "0";
    // Amounts for the first two bag levels only. A higher level gets the last amount and the coin
    // sent to the locked slot gets 1, so the total is 1.5 + 4 + 1 = 6.5.
    config["plinko_bag_earning_amounts"] = R"("1.5,4")";
    Launch(MIDDLE_BAGS);
    BeginDrop(3);
    Coin(0).SetPosition(Board(2).GetObject().Position());
    Step(2);
    EXPECT_EQ(Scene::Root().Find("Money Text")->Get<Text>()->text, "$1.5");

    const size_t eventsBefore = analytics.events.size();
    Coin(1).SetPosition(Board(3).GetObject().Position());
    Coin(2).SetPosition(Board(0).GetObject().Position());
    Step(2);
    // The second bag's level is beyond the list.
    EXPECT_EQ(analytics.events.size(), eventsBefore + 1);

    ASSERT_TRUE(RunUntilEarningsShow());
    EXPECT_EQ(Screen().earnedMoneyText->text, "<sprite index=4 tint> 6.5");
    CollectEarnings();
    EXPECT_EQ(Saved().totalCollectable, 6.5f);
}

TEST_F(DropTest, EveryCoinInABagShowsItsOwnPay) {
    Launch(MIDDLE_BAGS);
    BeginDrop(3);
    for (int coin = 0; coin < 3; ++coin) Coin(coin).SetPosition(Board(2).GetObject().Position());
    Step(2);
    // Texts that are no longer live may remain under the root, so only those on screen count.
    const auto shown = std::ranges::count_if(Scene::Root().Children(), [](Ref<Object> object) {
        return object->name == "Money Text" && object->Get<Text>()->IsLive();
    });
    EXPECT_EQ(shown, 3);
}

TEST_F(DropTest, IncomeMultipliesACoinsPayButNotTheLeastEarnings) {
    Launch(std::string{MIDDLE_BAGS} + R"(, "incomeLevel": 2)");
    BeginDrop(1);
    Coin(0).SetPosition(Board(2).GetObject().Position());
    Step(2);
    EXPECT_EQ(Scene::Root().Find("Money Text")->Get<Text>()->text, "$1.8");
    EXPECT_FLOAT_EQ(Plinko().EarnedCoinAmount(), 1.8f);
    ASSERT_TRUE(RunUntilEarningsShow());
    // The least earnings replace the 1.8 as they are; multiplied by the income they would be above
    // 20.
    EXPECT_EQ(Plinko().EarnedCoinAmount(), 20);
}

TEST_F(DropTest, ACoinThatTouchesSeveralEndsInOneStepEndsOnce) {
    for (const bool atPipe : {false, true}) {
        Launch(MIDDLE_BAGS);
        audio.played.clear();
        BeginDrop(2);
        // Puts a bag on the pipe's mouth, so that the coin touches both in the same step.
        if (atPipe) Board(2).GetObject().SetPosition(LeftPipeMouth());
        // Else between the two bags, and low enough for the destroy zone.
        Coin(0).SetPosition(atPipe ? LeftPipeMouth() : OnBoard({0, 7.8f}));
        // Ends before the lid opens, so the second coin is still in the box and cannot add an
        // ending.
        RunFor(1.8f);
        EXPECT_EQ(Endings(), 1);
        EXPECT_EQ(Plinko().InteractedCoinCount(), 1);
    }
}

TEST_F(DropTest, PipedCoinsFillTheMeterAndNeverReachTheBench) {
    // The meter is full at 30000: 60 of it is 0.2 percent, 300 is 1 percent. Three coins add 20
    // each at level 9 and 75 add 1 each at level 10. At level 12, 29990 + 10 fills the meter,
    // which shows 100 percent and is saved as 0.
    struct Case {
        int level, coins;
        float before, after;
        const char* text;
    };
    for (const Case& c :
         {Case{9, 3, 0, 60, "%0.2"}, Case{10, 75, 225, 300, "%1"}, Case{12, 10, 29990, 0, "%100"}}) {
        SCOPED_TRACE(c.level);
        Launch(fmt::format(R"("level": {}, "plinkoSavedCoinAmount": {}, "firstBagPlaced": true,
                              "initialZonePlacedBagIndexes": [0, 0, 0, 0, 0, 0, 0, 0])",
                           c.level, c.before));
        audio.played.clear();
        BeginDrop(c.coins);
        for (int i = 0; i < c.coins; ++i) {
            Coin(i).SetPosition(LeftPipeMouth());
            Step();
        }
        ASSERT_TRUE(RunUntilEarningsShow());
        EXPECT_EQ(Plinko().upgradeBox->upgradeBoxPercentageText->text, c.text);
        CollectEarnings();
        EXPECT_EQ(Endings(), c.coins);
        // Of the piped coins at most 70 stay in the scene; 75 coins leave 70 objects.
        EXPECT_EQ(std::ssize(Scene::Root().GetAllInChildren<PlinkoCoinController>()), std::min(c.coins, 70));

        Tap(*Screen().finalContinueButton);
        EXPECT_EQ(Saved().plinkoSavedCoinAmount, c.after);
    }
}

TEST_F(DropTest, ARestingCoinIsNudgedAndATrappedOneIsPaidByTheSafetyTimer) {
    config["plinko_safe_check_time"] = "15";
    config["plinko_min_earning_amount"] = "0";
    LaunchAtLevel(3);
    BeginDrop(2);
    // One is shut into the upgrade box without having been counted; the other rides there.
    Coin(0).SetPosition(OnBoard({-3, 0.3f}));
    Coin(1).SetPosition(LeftPipeMouth());
    RunFor(4);
    const Vec3 resting = Coin(0).Position();
    // The wait ends at about 13 seconds, before the safety timer's 15, so the rise must come from
    // the nudge.
    EXPECT_TRUE(RunUntil([&] { return Coin(0).Position().y > resting.y + 0.05f; }, 9));

    ASSERT_TRUE(RunUntilEarningsShow());
    // The trapped coin is counted only when the timer runs out. Both coins then pay 1 each, with
    // the least earnings set to 0 so that they do not hide the sum.
    EXPECT_EQ(Plinko().InteractedCoinCount(), 2);
    EXPECT_EQ(Plinko().EarnedCoinAmount(), 2);
}

} // namespace
