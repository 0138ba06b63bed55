/*
 * Checks how screwdriver strokes act on screws and what their experience leads to. A test launches
 * or rides a level, lets the hands strike by themselves or calls for a stroke, and waits in game
 * time for the result. A strike moves the screw first, and its experience reaches the record and
 * the meter later, which is why pauses and restarts between the two have tests of their own.
 * Enough experience leads to the next screwdriver, read here from the right hand. Strikes are
 * noticed by their sound, and struck screws are found by searching the scene.
 */
#include "content/track/screws.h"
#include "content/kit/parts.h"
#include "content/runner/gloves.h"
#include "core/layers.h"
#include "core/tags.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "runner/gates/gate_controller.h"
#include "support/runner_test.h"
#include "workshop/meters/screw_driver_button_slider_controller.h"
#include "workshop/meters/screwdriver_slider_controller.h"
#include "workshop/screws/screw_controller.h"
#include "workshop/screws/screw_driver_bottom_handler.h"
#include "workshop/screws/screw_driver_handler.h"
#include "workshop/screws/screw_drivers_controller.h"
#include "workshop/screws/screw_ray.h"

namespace {

// Both hands, with the first screwdriver and no upgrade.
constexpr float FIRST_STROKE_XP = 2 * 0.6f;

// A non-kinematic body on the debris layer. The tag is left to the test, since it decides whether
// screws are cleared.
void BuildWeight(Object& weight) {
    weight.layer = Layers::DEBRIS;
    weight.Add<BoxCollider>(Vec3{0.3f});
    weight.Add<Rigidbody>().SetKinematic(false);
}

class ScrewsTest : public RunnerTest {
protected:
    static ScrewdriverSliderController& Meter() { return *Find<ScrewdriverSliderController>(); }
    static ScrewDriversController& Hand() { return *Player().rightHandScrewDriversController; }
    static bool Holds(int stage) { return Hand().ActiveScrewDriver() == Hand().screwDrivers.at(stage); }

    // Searches the whole scene, so screws struck earlier are included until they are destroyed or
    // their bed is replaced.
    static std::vector<Ref<ScrewController>> StruckScrews() {
        auto screws = Scene::Root().GetAllInChildren<ScrewController>();
        std::erase_if(screws, [](Ref<ScrewController> screw) { return !screw->IsStruck(); });
        return screws;
    }

    void RideWithXp(float xp) { LaunchAndRide(R"("level": 2, "startScrewXp": )" + std::to_string(xp)); }

    // Gives the next stroke a bed in which nothing has been struck, so StruckScrews counts that
    // stroke alone.
    static void ReplaceBed() {
        Scene::Root().Find("Screw Bed")->Destroy();
        Object::Instantiate([](Object& root) { AddScrewBed(root, {}); });
    }

    // Counts from the moment of the call, so earlier strikes do not satisfy it. A timeout is
    // recorded as a failure but leaves only this helper, and the test goes on.
    void WaitForStrike() {
        const int before = audio.Count("Screw");
        ASSERT_TRUE(RunUntil([&] { return audio.Count("Screw") > before; }));
    }
};

TEST_F(ScrewsTest, AWeakStrokeLiftsAScrewAndAStrongOnePullsItOut) {
    LaunchAndRide();
    RunFor(0.6f);
    // One bit in each hand has struck by now.
    ASSERT_EQ(StruckScrews().size(), 2);
    EXPECT_NEAR(StruckScrews()[0]->GetObject().Position().y, 1.85f, 1e-3f);
    EXPECT_FALSE(StruckScrews()[0]->IsDismounted());

    // The config is read at launch, so the stronger stroke needs a new ride.
    config["screwdriver_power_values"] = R"("3")";
    LaunchAndRide();
    RunFor(0.6f);
    const Ref<ScrewController> screw = StruckScrews().at(0);
    EXPECT_TRUE(screw->IsDismounted());
    EXPECT_TRUE(RunUntil([&] { return !screw->IsLive(); }));
}

TEST_F(ScrewsTest, EveryBitFindsAScrewOfItsOwnWhereverTheRunnerSteers) {
    LaunchAndRide();
    // Strokes earn nothing, so that the screwdriver changes only when the test says so.
    Meter().SetEnabled(false);
    const int stages = static_cast<int>(Hand().screwDrivers.size());
    for (int stage = 0; stage < stages; ++stage) {
        ASSERT_TRUE(RunUntil([&] { return Holds(stage); }));
        const size_t bits = Hand().ActiveScrewDriver()->Get<ScrewDriverHandler>()->screwDriverBottoms.size();
        for (const float x : {-4.f, -0.3f, 0.f, 0.45f, 4.f}) {
            SCOPED_TRACE(testing::Message{} << "stage " << stage << " at x " << x);
            // A stroke already under way would strike the new bed from the old place and spoil the
            // count.
            ASSERT_TRUE(RunUntil([] { return !Hand().IsShooting(); }));
            ReplaceBed();
            JumpTo(20);
            SteerTo(x);
            WaitForStrike();
            // Both hands strike, and no two bits may share a screw. With 3 bits in a hand, 6
            // screws must be struck.
            EXPECT_EQ(StruckScrews().size(), 2 * bits);
        }
        // Exactly the experience still missing, so the screwdriver advances by one stage and none
        // is skipped.
        Controller().CollectScrew(Controller().GetNextScrewDriverNeedXp(), 2, false);
    }
}

TEST_F(ScrewsTest, AGatesScrewsRaiseItAndEarnNoExperience) {
    pieces = R"({"piece": "gate", "z": 12, "stat": "screw_rate", "value": 1, "screw_strength": 2})";
    LaunchAndRide();
    JumpTo(6);
    RunFor(0.8f);
    // The gate starts at 1, and each of the two hands strikes a screw of strength 2, which makes
    // 5.
    EXPECT_EQ(Find<GateController>()->GetBuffAmount(), 1 + 2 * 2);
    EXPECT_EQ(Record().sessionScrewXp, 0);
    for (Ref<ScrewController> screw : Scene::Root().GetAllInChildren<ScrewController>()) {
        const Vec3 place = screw->GetObject().Position();
        // The stretch of road in front of the gate. Every screw in it has to belong to the gate,
        // or striking it would earn experience.
        if (std::abs(place.x) < 2 && place.z > 3 && place.z < 12) {
            EXPECT_TRUE(screw->Gate());
        }
    }
}

TEST_F(ScrewsTest, AStrokeOverTwoGatesGivesAllItsDamageToThatOfTheLastBit) {
    // This much experience gives a screwdriver with more than one bit, so that its first and last
    // bits can be over different gates.
    Launch(R"("level": 2, "startScrewXp": 9000)");
    RunFor(1);
    const auto& bits = Hand().ActiveScrewDriver()->Get<ScrewDriverHandler>()->screwDriverBottoms;
    const auto gateUnder = [this](const Component& bit, float strength) {
        const auto gate = Place(R"({"piece": "gate", "z": 200, "stat": "range", "value": 0})");
        const Vec3 place = bit.GetObject().Position();
        // The gate stands far away at 200, but its screw is placed right under the bit. ToLocal
        // turns that world position into one relative to the gate.
        AddGateScrew(gate->AddChild("Screws"), gate->ToLocal({place.x, 0.2f, place.z}), strength);
        return gate->Get<GateController>();
    };
    const auto first = gateUnder(*bits.front(), 2), last = gateUnder(*bits.back(), 3);
    Hand().ScrewShoot();
    WaitForStrike();
    EXPECT_EQ(first->GetBuffAmount(), 0);
    // The strengths 2 and 3 are added up, and the sum goes to a single gate.
    EXPECT_EQ(last->GetBuffAmount(), 5);
}

TEST_F(ScrewsTest, AScrewWithATextShowsItsStrength) {
    LaunchAtLevel(2);
    for (const auto& [strength, shown] : {std::pair{1.f, "+1"}, {2.5f, "+2.5"}}) {
        Object& plate = *Object::Instantiate([](Object&) {});
        AddGateScrew(plate, {}, strength);
        const Ref<Text> text = AddWorldText(plate, "", 1, {});
        // The text is attached after the screw was made, so a step is needed before it shows the
        // strength. Whole numbers appear without decimals.
        plate.GetInChildren<ScrewController>()->screwCoefficientText = text;
        Step();
        EXPECT_EQ(text->text, shown);
    }
}

TEST_F(ScrewsTest, AScrewDestroyerClearsOnlyRoadScrewsThatWereNeverStruck) {
    struct Case {
        const char* tag;
        float z;
        bool isStruck, isCleared;
    };
    pieces = R"({"piece": "gate", "z": 50, "stat": "range", "value": 1})";
    LaunchAtLevel(2);
    for (const Case& c :
         {Case{Tags::DESTROY_SCREW, 10, false, true}, Case{"", 20, false, false},
          Case{Tags::DESTROY_SCREW, 30, true, false}, Case{Tags::DESTROY_SCREW, 45, false, false}}) {
        SCOPED_TRACE(c.z);
        const Ref<ScrewController> screw = FindScrewAt({0.3f, 0, c.z}, -UP);
        if (c.isStruck) screw->ScrewDriverHit(Hand().screwParticle);
        const Ref<Object> weight =
            Object::Instantiate(BuildWeight, {.position = screw->GetObject().Position()});
        weight->tag = c.tag;
        RunFor(1);
        EXPECT_EQ(screw->IsLive(), !c.isCleared);
    }
}

TEST_F(ScrewsTest, AStrokeIsCreditedOnceWhereverAPauseFalls) {
    // The pause falls at a different point of the stroke each time. The long draw time keeps a
    // second stroke from adding to the record.
    for (const int stepsBeforePause : {1, 12, 50}) {
        SCOPED_TRACE(stepsBeforePause);
        config["screwdriver_max_draw_time"] = "60";
        LaunchAndRide();
        Step(stepsBeforePause);
        Pause();
        RunFor(1);
        Resume();
        RunFor(1.5f);
        EXPECT_FLOAT_EQ(Record().sessionScrewXp, FIRST_STROKE_XP);
        // The first stage takes 25, so the 1.2 of one stroke fill 0.048 of the meter.
        EXPECT_FLOAT_EQ(Meter().fillArea->fillAmount, FIRST_STROKE_XP / 25);
        EXPECT_FALSE(Scene::Root().Find("Experience Text"));
        EXPECT_FALSE(Scene::Root().Find("Dust"));
    }
}

TEST_F(ScrewsTest, ExperienceStillOnItsWayEndsWithTheRun) {
    LaunchAndRide();
    WaitForStrike();
    // The strike has sounded but its experience has not been credited yet. It must not turn up in
    // the run that follows.
    Controller().RestartGame();
    WaitForLevel();
    RunFor(1);
    EXPECT_EQ(Record().sessionScrewXp, 0);
}

TEST_F(ScrewsTest, AStageReachedDuringAPauseChangesMeterScrewdriverAndLimits) {
    // Half a point short of the 25 for the next stage, so the first stroke with its 1.2 is enough.
    RideWithXp(24.5f);
    const float limit = Player().PlatformLimits().MaxValue;
    WaitForStrike();
    Pause();
    RunFor(1);
    // The stage already counts during the pause, while the meter and the screwdriver are checked
    // after it.
    EXPECT_EQ(Controller().GetCurrentScrewDriverIndex(), 1);
    Resume();
    RunFor(1);
    EXPECT_EQ(Meter().currentLevelText->text, "Lv2");
    EXPECT_EQ(Meter().nextLevelText->text, "Lv3");
    EXPECT_TRUE(Holds(1));
    EXPECT_LT(Player().PlatformLimits().MaxValue, limit);
    WaitForStrike();
}

TEST_F(ScrewsTest, StrokesWithoutAGapDoNotHoldUpANewScrewdriver) {
    // The next stroke starts as soon as one ends, so a change of screwdriver that waited for an
    // idle moment would never come.
    config["screwdriver_max_draw_time"] = "0";
    RideWithXp(24.5f);
    EXPECT_TRUE(RunUntil([] { return Holds(1); }, 3));
}

TEST_F(ScrewsTest, AnUpgradeOnTheStartScreenPlaysBothMetersThroughEveryStage) {
    config["screwdriver_xp_button_increase_amount"] = "200";
    LaunchAtLevel(2);
    int stagesFilled = 0;
    GameController::OnScrewSliderFilled.Subscribe(&Controller(), [&] { ++stagesFilled; });
    Controller().UpgradeIncremental(UpgradeName::ScrewdriverXP);
    RunFor(1.5f);
    // The meters fill one stage after the other, so half-way through only the first has been
    // reported.
    EXPECT_EQ(stagesFilled, 1);
    RunFor(1.5f);
    EXPECT_EQ(stagesFilled, 2);
    EXPECT_FLOAT_EQ(Meter().fillArea->fillAmount, 0.3f);
    EXPECT_FLOAT_EQ(ScrewDriverButtonSliderController::instance->fillArea->fillAmount, 0.3f);
    EXPECT_TRUE(Holds(2));
}

TEST_F(ScrewsTest, AnyExperienceListEndsAtALastScrewdriver) {
    struct Case {
        const char* list;
        int stage;
    };
    for (const Case& c :
         {Case{"0", 0}, Case{"0,0,0", 2}, Case{"0,50,10", 2}, Case{"0,1,1,1,1,1,1,1,1,1,1,1", 8}}) {
        SCOPED_TRACE(c.list);
        config["screwdriver_xp_values"] = std::string{"\""} + c.list + "\"";
        RideWithXp(100);
        RunFor(1);
        EXPECT_TRUE(Holds(c.stage));
        EXPECT_EQ(Meter().nextLevelText->text, "Max");
        EXPECT_FALSE(Meter().nextScrewdriverImage->GetObject().IsActive());
        // At the last stage there is no next amount to measure against, yet the fill has to stay
        // within its range.
        EXPECT_GE(Meter().fillArea->fillAmount, 0);
        EXPECT_LE(Meter().fillArea->fillAmount, 1);
    }
}

TEST_F(ScrewsTest, ExperienceBeforeTheFirstStageCountsTowardsIt) {
    // The first stage begins at 500 and the next one 5 later. Below 500 the meter stays empty, 503
    // fills 3 of 5, or 0.6, and 505 brings the second screwdriver.
    config["screwdriver_xp_values"] = R"("500,5")";
    Launch(R"("level": 2, "startScrewXp": 100)");
    EXPECT_TRUE(Holds(0));
    EXPECT_EQ(Meter().nextLevelText->text, "Lv2");
    Controller().CollectScrew(300, 2, false);
    RunFor(1);
    EXPECT_EQ(Record().sessionScrewXp, 400);
    EXPECT_EQ(Meter().fillArea->fillAmount, 0);
    Controller().CollectScrew(103, 2, false);
    RunFor(1);
    EXPECT_EQ(Record().sessionScrewXp, 503);
    EXPECT_FLOAT_EQ(Meter().fillArea->fillAmount, 0.6f);
    Controller().CollectScrew(2, 2, false);
    ASSERT_TRUE(RunUntil([] { return Holds(1); }));
    EXPECT_EQ(Record().sessionScrewXp, 505);
}

TEST_F(ScrewsTest, AClaimedGloveIsWornOnThisScrewdriverAndTheNext) {
    const auto worn = [] { return Hand().ActiveScrewDriver()->Find("Hand")->Get<MeshRenderer>()->mesh; };
    LaunchAtLevel(2);
    EXPECT_EQ(worn(), GloveMesh(0, Side::Right));
    Controller().ClaimGloveOffer();
    EXPECT_EQ(worn(), GloveMesh(1, Side::Right));
    // Each screwdriver has a hand model of its own, so the glove has to be put on again when 25
    // points bring the next one.
    Controller().CollectScrew(25, 2, false);
    ASSERT_TRUE(RunUntil([] { return Holds(1); }));
    EXPECT_EQ(worn(), GloveMesh(1, Side::Right));
}

} // namespace
