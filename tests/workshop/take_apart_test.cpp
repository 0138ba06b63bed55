/*
 * Drives gates that yield gun parts by calling TakeDamage and DeactivateGate directly, then counts
 * the parts that come loose and follows them to their box. A test puts its tuning into config and
 * its track into pieces before it launches, as the gate is built from them. After that it lets
 * game time run between hits, because filled levels show on the meter with a delay. The last test
 * alone starts the level and leaves the work to the runner.
 */
#include <fmt/core.h>

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "support/game_test.h"
#include "workshop/take_apart/gun_body_controller.h"
#include "workshop/take_apart/gun_part_gate_controller.h"
#include "workshop/take_apart/gun_strova_area_controller.h"
#include "workshop/take_apart/side_band_controller.h"

namespace {

constexpr char PART_NEEDS[] = "gun_part_gate_controller_new_needed_count_amounts";

class TakeApartTest : public GameTest {
protected:
    Ref<GunPartGateController> LaunchWithPartGate() {
        pieces = R"({"piece": "part_gate", "z": 43, "part": "barrel"})";
        LaunchAtLevel(2);
        return Find<GunPartGateController>();
    }

    // The needs are pasted in as JSON text, and the doubled braces come out of fmt as the single
    // ones of the JSON object.
    Ref<GunStrovaAreaController> LaunchWithArea(const std::string& needs = "[]") {
        pieces = fmt::format(R"({{"piece": "take_apart", "z": 43, "needs": {}}})", needs);
        LaunchAtLevel(2);
        return Find<GunStrovaAreaController>();
    }

    // The 0.4 seconds let the meter show what a small hit has filled. Tests that want damage still
    // queued call TakeDamage themselves.
    void Hit(GateController& gate, float damage) {
        gate.TakeDamage(damage);
        RunFor(0.4f);
    }

    // Those that have left their gate.
    static std::vector<Ref<Object>> LooseParts() {
        // A part still on its gate is not a direct child of the root, so it drops out here; the
        // name drops everything else that stands there.
        std::vector<Ref<Object>> parts = Scene::Root().Children();
        std::erase_if(parts, [](Ref<Object> object) { return object->name != "Gun Part"; });
        return parts;
    }
};

TEST_F(TakeApartTest, DamageFillsLevelsByTheirNeeds) {
    struct Case {
        const char* needs;
        std::vector<float> hits;
        size_t parts;
        float fill;
    };
    // Past its end a list goes on by its last difference, and no need is less than 1. So "1,2"
    // goes on with 3 and 4: 8 damage fills 1 + 2 + 3 and leaves 2 of 4, a fill of 0.5. "4,2" goes
    // on with 1 and 1, which 8 damage fills exactly. Ten hits of 0.3 must fill a need of 3 despite
    // float rounding.
    for (const Case& c :
         {Case{"3,5,5", {4}, 1, 0.2f}, Case{"3,5,5", {20}, 4, 0.4f}, Case{"1,2", {8}, 3, 0.5f},
          Case{"3,5,5", std::vector<float>(10, 0.3f), 1, 0}, Case{"7,7", std::vector<float>(7, 1), 1, 0},
          Case{"0,-2", {3.5f}, 3, 0.5f}, Case{"4,2", {8}, 4, 0}}) {
        SCOPED_TRACE(fmt::format("needs {}, hits of {}", c.needs, c.hits[0]));
        config[PART_NEEDS] = fmt::format(R"("{}")", c.needs);
        const auto gate = LaunchWithPartGate();
        for (const float hit : c.hits) Hit(*gate, hit);
        EXPECT_EQ(LooseParts().size(), c.parts);
        EXPECT_NEAR(gate->fillArea->fillAmount, c.fill, 1e-4f);
        EXPECT_EQ(gate->currentLevelText->text, std::to_string(c.parts + 1));
    }
}

TEST_F(TakeApartTest, AListOfOneNeedIsReportedAndRepeated) {
    config[PART_NEEDS] = R"("2")";
    const auto gate = LaunchWithPartGate();
    const size_t eventsBefore = analytics.events.size();
    // The need of the next level is read as soon as one is filled, and again by a hit that fills none.
    for (const auto& [hit, events] : {std::pair{2.f, 1u}, {2.f, 3u}, {1.f, 5u}}) {
        Hit(*gate, hit);
        // The expected counts run on from the launch: the first hit adds one event, the second and
        // third add two each.
        EXPECT_EQ(analytics.events.size(), eventsBefore + events);
    }
    // In all 5 damage against needs of 2: two levels, and 1 of 2 towards the third.
    EXPECT_EQ(gate->SliderLevel(), 2);
    EXPECT_FLOAT_EQ(gate->fillArea->fillAmount, 0.5f);
}

TEST_F(TakeApartTest, APartGateYieldsNoMoreThanItsLimit) {
    struct Case {
        int limit;
        size_t beforePass, afterPass;
        bool showsMax;
    };
    // With a limit of 3, damage frees two parts and the pass frees the third. With a limit of 1
    // the only part is loose before the pass, so the pass must add none.
    for (const Case& c : {Case{3, 2, 3, false}, Case{1, 1, 1, true}, Case{0, 0, 0, true}}) {
        SCOPED_TRACE(c.limit);
        config["gun_part_gate_controller_max_amount"] = std::to_string(c.limit);
        const auto gate = LaunchWithPartGate();
        Hit(*gate, 1e9f);
        // The limit is already used up, so this hit must change nothing.
        Hit(*gate, 10);
        EXPECT_EQ(LooseParts().size(), c.beforePass);
        EXPECT_EQ(gate->maximumText->IsLive(), c.showsMax);
        gate->DeactivateGate(true);
        EXPECT_EQ(LooseParts().size(), c.afterPass);
    }
}

TEST_F(TakeApartTest, OneHitFillsAHundredLevelsAtMostAndTheNextStillCounts) {
    const auto gate = LaunchWithPartGate();
    // So large that taking a level's need from it leaves it as it was.
    gate->TakeDamage(1e12f);
    RunFor(4);
    EXPECT_EQ(gate->SliderLevel(), 100);
    // The need here is 5, so this fills exactly one level. Had the rest of the huge hit been kept,
    // it would fill far more.
    Hit(*gate, 5);
    EXPECT_EQ(LooseParts().size(), 101);
}

TEST_F(TakeApartTest, LevelsStillQueuedAtThePassEarnTheirParts) {
    const auto gate = LaunchWithPartGate();
    // 100 damage fills 20 levels (needs 3, 5, 5 ...), and the meter takes a second to show them.
    for (int hit = 0; hit < 5; ++hit) gate->TakeDamage(20);
    gate->DeactivateGate(true);
    RunFor(2);
    EXPECT_FALSE(gate->GateModel);
    EXPECT_EQ(gate->SliderLevel(), 20);
    // The needs 3 + 19 * 5 make 98, which is 20 levels; the one more is the part still on the
    // gate, which leaves with the pass.
    EXPECT_EQ(LooseParts().size(), 20 + 1);
}

TEST_F(TakeApartTest, QuickLevelsLeaveThePartAtItsTrueScale) {
    const auto gate = LaunchWithPartGate();
    const Vec3 scale = gate->currentSelectedPart->LocalScale();
    // Three levels in one hit (3 + 5 + 5), so their effects on the scale follow closely. A scale
    // caught halfway and kept as the true one would show up below.
    Hit(*gate, 13);
    RunFor(1);
    EXPECT_TRUE(Near(gate->currentSelectedPart->LocalScale(), scale));
}

TEST_F(TakeApartTest, APartRidesTheBandIntoTheBoxAndTheLidFlaps) {
    const auto gate = LaunchWithPartGate();
    // Held from before the pass, so that the same part is followed all the way; the checks come
    // 0.5, 1.3, 7.1 and 8.3 seconds after it.
    const Ref<Object> part = gate->currentSelectedPart, lid = Find<SideBandController>()->gunBoxCover;
    const Vec3 start = part->Position();
    gate->DeactivateGate(true);
    RunFor(0.5f);
    EXPECT_TRUE(Near(part->Position(), start + Vec3{0, 2, 2}));
    RunFor(0.8f);
    EXPECT_TRUE(Near(part->Position(), {-6.6f, 1, start.z + 5}));
    EXPECT_TRUE(Near(part->LocalScale(), Vec3{2}));
    RunFor(5.8f);
    EXPECT_TRUE(Near(part->Position(), {-6.6f, -0.5f, 155}));
    EXPECT_TRUE(part->IsLive());
    // 340 degrees is 20 short of a full turn: the lid is tilted by 20 degrees, and in the last
    // check it lies flush with its parent again.
    EXPECT_NEAR(lid->LocalEuler().x, 340, 3);
    RunFor(1.2f);
    EXPECT_TRUE(Near(lid->LocalScale(), {1, 1, 1.2f}));
    EXPECT_TRUE(Near(lid->Forward(), lid->Parent()->Forward()));
}

TEST_F(TakeApartTest, AnAreaTakesItsGunApartInOrderAndThePartsWaitInTheCase) {
    const auto area = LaunchWithArea("[1, 2]");
    // The area's own list replaces the first two needs, 3 and 4 in the next test; from the third
    // on they stay 5, 6 and 7. The label must hold until the last half point is paid.
    for (const auto& [label, need] :
         {std::pair{"MAGAZINE", 1.f}, {"BARREL", 2}, {"SCOPE", 5}, {"BODY", 6}, {"MAGAZINE", 7}}) {
        Hit(*area, need - 0.5f);
        EXPECT_EQ(area->GateLabelText->text, label);
        Hit(*area, 0.5f);
    }
    RunFor(3);
    const auto guns = area->GetObject().GetAllInChildren<GunBodyController>();
    // Four parts make a gun, so the fifth comes from a second one. This has to stop the test on
    // failure, since guns[0] is read next.
    ASSERT_EQ(guns.size(), 2);
    for (const Ref<Object> part : guns[0]->gunParts) {
        const Vec3 place = area->GateModel->ToLocal(part->Position());
        EXPECT_TRUE(std::abs(place.x) < 2 && std::abs(place.z) < 2 && place.y > 0.3f && place.y < 1.8f);
    }

    area->DeactivateGate(true);
    RunFor(9);
    ASSERT_EQ(LooseParts().size(), 5);
    for (const Ref<Object> part : LooseParts()) EXPECT_TRUE(Near(part->Position(), {-6.6f, -0.5f, 155}));
    EXPECT_EQ(audio.Count("PositiveGate"), 1);
}

TEST_F(TakeApartTest, APartInMidJumpLeavesFromTheCaseAndOneTooLateIsLost) {
    const auto area = LaunchWithArea();
    Hit(*area, 3 + 4 + 5 + 6);
    // The fifth need is 7, but no step runs between this hit and the pass, so its part comes too
    // late and four remain.
    area->TakeDamage(7);
    area->DeactivateGate(true);
    RunFor(0.5f);
    for (const Ref<Object> part : LooseParts()) EXPECT_NEAR(part->Position().z, 45, 3);
    RunFor(1);
    EXPECT_EQ(LooseParts().size(), 4);
}

TEST_F(TakeApartTest, AnAreaStopsAtItsLimitOfWholeGuns) {
    for (const size_t limit : {0, 1}) {
        SCOPED_TRACE(limit);
        config["gun_strova_area_max_amount"] = std::to_string(limit);
        const auto area = LaunchWithArea();
        // A whole gun needs 3 + 4 + 5 + 6 = 18, so 500 would pay for many more than the limit
        // allows.
        Hit(*area, 500);
        EXPECT_EQ(area->GateLabelText->text, "MAX");
        EXPECT_FALSE(area->fillArea->IsLive());
        EXPECT_EQ(area->GetObject().GetAllInChildren<GunBodyController>().size(), limit);
        area->DeactivateGate(true);
        EXPECT_EQ(LooseParts().size(), 4 * limit);
        EXPECT_EQ(audio.Count("PositiveGate"), limit);
        EXPECT_EQ(audio.Count("NegativeGate"), 1);
    }
}

TEST_F(TakeApartTest, RidingOverTheirScrewsEarnsPartsFromBoth) {
    pieces = R"({"piece": "part_gate", "z": 15, "part": "scope", "screw_strength": 3},
                {"piece": "take_apart", "z": 30, "screw_strength": 3})";
    LaunchAtLevel(2);
    const auto gate = Find<GunPartGateController>();
    const auto area = Find<GunStrovaAreaController>();

    StartLevel();
    ASSERT_TRUE(RunUntil([&] { return gate->IsDeactivated(); }));
    RunFor(0.5f);
    const size_t fromGate = LooseParts().size();
    // One part leaves with the pass even if nothing was filled, so only a second one proves that
    // damage was done.
    EXPECT_GT(fromGate, 1);
    ASSERT_TRUE(RunUntil([&] { return area->IsDeactivated(); }));
    EXPECT_GT(LooseParts().size(), fromGate);
}

} // namespace
