/*
 * Checks the two targets that hold balls, the corn cob and the knife rack. Tests place a target on
 * the track, damage it directly without a gun, let time run and then compare the balls left, the
 * text, the poses and the fate of a dropped ball. Both kinds share one base controller, so the
 * common rules are run over both names, and what is particular to one is reached by a cast.
 */
#include <fmt/core.h>

#include <algorithm>

#include "content/track_layout.h"
#include "engine/scene/game_time.h"
#include "engine/widgets/text.h"
#include "runner/targets/ball_stub_controller.h"
#include "runner/targets/corn_target_controller.h"
#include "support/game_test.h"

namespace {

// Longer than the wait between a hit and the jump of its balls.
constexpr float DROP_DELAY = 0.25f;

class BallTargetTest : public GameTest {
protected:
    void SetUp() override { LaunchAtLevel(2); }

    Ref<BallTargetController> PlaceTarget(const std::string& kind, int balls) {
        return Place(fmt::format(R"({{"piece": "{}", "z": 200, "balls": {}}})", kind, balls))
            ->Get<BallTargetController>();
    }

    // Waits after the damage so that the balls it frees have jumped before a test counts what
    // remains.
    void Hit(Ref<BallTargetController> target, float damage) {
        target->TakeDamage(damage);
        RunFor(DROP_DELAY);
    }

    // Counts live objects and not list entries: a cob of 60 balls has 60 entries but shows 8 of
    // them.
    static int ShownCount(const std::vector<Ref<Object>>& objects) {
        return static_cast<int>(std::ranges::count_if(objects, [](Ref<Object> o) { return o->IsLive(); }));
    }
};

TEST_F(BallTargetTest, ABallDropsForEachWholePointOfDamage) {
    struct Case {
        float damage;
        int ballsLeft;
    };
    for (const char* kind : {"corn_cob", "knife_rack"}) {
        const auto target = PlaceTarget(kind, 16);
        const int soundsBefore = audio.Count("BallDropSound");
        EXPECT_EQ(target->healthText->text, "16");
        // Fractions add up from hit to hit. After 1.8 one ball has gone, after 3.6 three, after
        // 3.9 still three and after 4.2 four, which leaves 12 of 16. Zero and negative damage free
        // nothing and do not shift that sum, and a hit on an empty target is harmless.
        for (const Case& c : {Case{0, 16}, Case{-3, 16}, Case{1.8f, 15}, Case{1.8f, 13}, Case{0.3f, 13},
                              Case{0.3f, 12}, Case{100, 0}, Case{1, 0}}) {
            SCOPED_TRACE(testing::Message() << kind << " hit by " << c.damage);
            const int vibrations = haptics.count;
            Hit(target, c.damage);
            EXPECT_EQ(std::ssize(target->miniBalls), c.ballsLeft);
            EXPECT_EQ(target->healthText->text, std::to_string(c.ballsLeft));
            // Even a hit that frees no ball is felt.
            EXPECT_EQ(haptics.count, vibrations + 1);
        }
        EXPECT_GT(audio.Count("BallDropSound"), soundsBefore);
    }
}

TEST_F(BallTargetTest, TheCobTurnsRingAfterRingIntoBallsAndEndsBare) {
    const auto cob = PlaceTarget("corn_cob", 60).As<CornTargetController>();
    EXPECT_EQ(ShownCount(cob->miniBalls), 8);
    EXPECT_EQ(ShownCount(cob->stepsBlendShapes), 7);

    // Nine damage takes the 8 balls that show and one of the ring that takes their place, so 7
    // show. That ring is no longer part of the solid cob, which goes from 7 pieces to 6.
    Hit(cob, 9);
    EXPECT_EQ(ShownCount(cob->miniBalls), 7);
    EXPECT_EQ(ShownCount(cob->stepsBlendShapes), 6);

    Hit(cob, 100);
    EXPECT_EQ(ShownCount(cob->stepsBlendShapes), 0);
}

TEST_F(BallTargetTest, TheKnivesFlickAndClimbAfterTheStack) {
    const auto rack = PlaceTarget("knife_rack", 64).As<BallStubController>();
    // Sums the lean of the whole rack, so a flick is noticed whichever knives take part in it.
    const auto totalLean = [&] {
        float degrees = 0;
        for (const Ref<Object> knife : rack->childKnifes) degrees += knife->LocalEuler().x;
        return degrees;
    };
    const float atRest = totalLean();
    rack->TakeDamage(1);
    Step(8);
    EXPECT_NEAR(totalLean(), atRest + 30, 1);

    // One ball is gone already, so the hits make 7, then 8, then all 64. The knives stay at 2.4
    // with 7 gone, rise by 0.5 with the 8th and end at 5.9. By then the flick must have died away
    // too.
    for (const auto& [damage, height] : {std::pair{6.f, 2.4f}, {1.f, 2.9f}, {100.f, 5.9f}}) {
        rack->TakeDamage(damage);
        RunFor(0.5f);
        EXPECT_NEAR(rack->knifeParent->LocalPosition().y, height, 1e-4);
        EXPECT_NEAR(totalLean(), atRest, 0.01);
    }
}

TEST_F(BallTargetTest, AHailOfHitsLeavesNothingSwollenOrBent) {
    for (const char* kind : {"corn_cob", "knife_rack"}) {
        SCOPED_TRACE(kind);
        const auto target = PlaceTarget(kind, 64);
        // Balls leave from the front of the list, so the last one survives these seven hits. Its
        // place is read before the first of them.
        const Vec3 seat = target->miniBalls.back()->Position();
        // Uneven gaps make hits land at different moments of the movement still under way. Taking
        // a half-bent pose for the pose at rest would shift the ball for good.
        for (int gap : {1, 8, 3, 9, 2, 10, 7}) {
            target->TakeDamage(1);
            Step(gap);
        }
        // Proves that the hits do move the ball; otherwise its return below would show nothing.
        EXPECT_FALSE(Near(target->miniBalls.back()->Position(), seat));
        RunFor(1);
        EXPECT_TRUE(Near(target->miniBalls.back()->Position(), seat));
    }
}

TEST_F(BallTargetTest, ADroppedBallRidesTheBandWhateverHappensMeanwhile) {
    const std::pair<const char*, std::function<void(BallTargetController&)>> cases[] = {
        {"nothing", [](auto&) {}},
        {"the runner's touch", [](auto& target) { target.CollideWithPlayer(); }},
        {"the end of the level", [](auto&) { Controller().UnloadCurrentLevel(); }},
        {"a pause", [this](auto&) {
             // Stops the clock 0.1 seconds after the hit, then lets 2 seconds pass that must not
             // disturb the ball's journey.
             RunFor(0.1f);
             Time::SetScale(0);
             RunFor(2);
             Time::SetScale(1);
         }}};
    for (const auto& [name, happen] : cases) {
        SCOPED_TRACE(name);
        // A new launch for each case, since one of them unloads the level.
        LaunchAtLevel(2);
        const auto target = PlaceTarget("corn_cob", 8);
        const Ref<Object> ball = target->miniBalls.front();
        target->TakeDamage(1);
        happen(*target);
        RunFor(1.5f);
        // The reference turns false once its object is destroyed, so this shows that the ball
        // outlives the target and the level it came from.
        ASSERT_TRUE(ball);
        EXPECT_NEAR(ball->Position().x, Track::BAND_X, 1e-3);
        // The target stands at 200, so the ball has been carried onwards and not just dropped
        // beside it.
        EXPECT_GT(ball->Position().z, 205);
        EXPECT_TRUE(Near(ball->WorldScale(), Vec3{1}));
    }
}

TEST_F(BallTargetTest, TheRunnersTouchTakesTheBallsThatAreLeft) {
    const auto target = PlaceTarget("knife_rack", 8);
    const Ref<Object> ball = target->miniBalls.front();
    target->CollideWithPlayer();
    // The touch came first, so this hit for all eight balls frees none. A ball still on the target
    // goes with it, unlike one that had already dropped.
    Hit(target, 8);
    EXPECT_FALSE(target);
    EXPECT_FALSE(ball);
}

} // namespace
