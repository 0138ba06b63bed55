/*
 * Checks the gates of the track, from plain ones that change a stat to locked gates, skill gates
 * with stars and the double hand gate. Most tests place a gate beyond the start of the shooting
 * half and call its methods directly, while a few set up pieces before the launch and let the
 * runner ride through. Configuration, pieces and record are read when a level or gate is built, so
 * tests set them beforehand. Later checks read the gate's text, colour, model and buff amount.
 */
#include <fmt/core.h>

#include "content/gates/gate_boarding.h"
#include "content/gates/gate_kit.h"
#include "content/guns/muzzle.h"
#include "content/palette.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "runner/gates/layer_gate_controller.h"
#include "runner/gates/normal_gate_controller.h"
#include "runner/gates/runner_buff_gate_controller.h"
#include "runner/guns/shooter.h"
#include "runner/player_controller.h"
#include "support/game_test.h"
#include "ui/popups/skill_gate_popup.h"

namespace {

class GatesTest : public GameTest {
protected:
    // In the shooting half.
    template <class T = GateController>
    Ref<T> PlaceGate(const std::string& fields, const std::string& kind = "gate") {
        // The fields are raw JSON spliced into the piece, so they need no braces and no comma at
        // either end. Get then picks the controller type that the test wants to reach.
        return Place(fmt::format(R"({{"piece": "{}", "z": 200, {}}})", kind, fields))->Get<T>();
    }

    Ref<LayerGateController> PlaceLockedGate(const std::string& fields) {
        // The stat and value end in a comma, so the caller has to add at least one more field.
        return PlaceGate<LayerGateController>(R"("stat": "range", "value": 2, )" + fields);
    }

    Ref<RunnerBuffGateController> PlaceSkillGate() {
        return PlaceGate<RunnerBuffGateController>(R"("buff": "spread")", "skill_gate");
    }

    // Needs the model, which is gone some time after a gate is taken, so call it before that.
    static Color FrameColor(const GateController& gate) { return gate.GateModel->Get<MeshRenderer>()->color; }
};

TEST_F(GatesTest, GrowsWithTheLevelAndShowsWhatItGives) {
    struct Case {
        const char *fields, *text;
        Color color;
    };
    // Both growing cases fit two rounds of growth at level 9: 3 + 2 * 3 = 9, and -2 - 2 * (2 *
    // 0.5) = -4. With growth_levels at 0 the value stays at 3. A value of 0 gets no sign and the
    // good colour.
    LaunchAtLevel(9);
    for (const Case& c :
         {Case{R"("value": 3, "grows": true)", "+9", Palette::GOOD},
          Case{R"("value": -2, "grows": true, "growth_factor": 0.5)", "-4", Palette::BAD},
          Case{R"("value": 3, "grows": true, "growth_levels": 0)", "+3", Palette::GOOD},
          Case{R"("value": 0)", "0", Palette::GOOD}, Case{R"("value": -0.5)", "-0.5", Palette::BAD}}) {
        SCOPED_TRACE(c.fields);
        const auto gate = PlaceGate(R"("stat": "fire_rate", )" + std::string{c.fields});
        EXPECT_EQ(gate->GateValueText->text, c.text);
        // std::stof accepts the leading plus, so the text shown doubles as the expected number.
        EXPECT_EQ(gate->GetBuffAmount(), std::stof(c.text));
        EXPECT_EQ(gate->GateLabelText->text, "Fire Rate");
        EXPECT_EQ(FrameColor(*gate), c.color);
    }
}

TEST_F(GatesTest, StrokesRaiseAGateAndRidingThroughTakesItsValue) {
    // Starts below zero, so the strokes have to carry it across zero and turn its colour as well
    // as its value.
    pieces = R"({"piece": "gate", "z": 20, "stat": "screw_power", "value": -1})";
    LaunchAtLevel(2);
    const auto gate = Find<GateController>();
    const float powerBefore = Controller().GetScrewPower();

    StartLevel();
    // Stops at the very moment the gate is taken, while its frame is still there to be read.
    ASSERT_TRUE(RunUntil([&] { return gate->IsDeactivated(); }));
    EXPECT_GT(gate->GetBuffAmount(), 0);
    EXPECT_EQ(FrameColor(*gate), Palette::GOOD);
    EXPECT_GT(Controller().GetScrewPower(), powerBefore);
    EXPECT_EQ(audio.Count("PositiveGate"), 1);
}

TEST_F(GatesTest, RidingBetweenAPairTakesOnlyOneOfThem) {
    pieces = R"({"piece": "pair", "z": 20, "left": {"buff": "ice"}, "right": {"buff": "spread"}})";
    LaunchAtLevel(2);
    const auto gates = Scene::Root().GetAllInChildren<GateController>();

    StartLevel();
    // Waits for both models to vanish, the one that was passed by as well, so a late second buff
    // would be noticed.
    ASSERT_TRUE(RunUntil([&] { return !gates[0]->GateModel && !gates[1]->GateModel; }));
    const PlayerController& player = *Controller().playerController;
    // Comparing two conditions with "not equal" is true when exactly one of them holds.
    EXPECT_NE(player.BuffLevel(GunBuffs::Ice) > 0, player.BuffLevel(GunBuffs::Spread) > 0);
    EXPECT_EQ(audio.Count("PositiveGate"), 1);
}

TEST_F(GatesTest, ATakenGateIgnoresHitsPunchesAndIce) {
    LaunchAtLevel(2);
    for (const bool wasFrozen : {false, true}) {
        const auto gate = PlaceGate(R"("stat": "range", "value": -1)");
        if (wasFrozen) gate->FreezeGate();
        gate->DeactivateGate(true);
        // The first pass comes right after the gate is taken and the second when its model is long
        // gone.
        for (int i = 0; i < 2; ++i) {
            gate->TakeDamage(5);
            gate->DebuffGate(1);
            gate->FreezeGate();
            gate->DeactivateGate(true);
            RunFor(3);
            EXPECT_FALSE(gate->GateModel);
        }
        EXPECT_EQ(gate->GetBuffAmount(), -1);
    }
    // Just the second gate was frozen while it stood, so one sound remains; the four later
    // attempts add none. The sound of taking is heard once per gate, though each is taken three
    // times.
    EXPECT_EQ(audio.Count("IceSound"), 1);
    EXPECT_EQ(audio.Count("NegativeGate"), 2);
}

TEST_F(GatesTest, IceMeltsOnceCountingFromTheFirstShotEvenWhilePaused) {
    LaunchAtLevel(2);
    const auto gate = PlaceGate(R"("stat": "range", "value": 1)");
    const Object& ice = gate->GateIceModel->GetObject();
    gate->FreezeGate();
    RunFor(1);
    // A second freeze must neither repeat the sound nor start the time again.
    gate->FreezeGate();
    EXPECT_TRUE(ice.IsLive());
    EXPECT_EQ(audio.Count("IceSound"), 1);

    Time::SetScale(0);
    RunFor(1.1f);
    Time::SetScale(1);
    // Now 2.55 seconds have passed since the first shot, but 1.55 since the second and 1.45
    // without the pause. The ice is gone, although it was still there at 1 second, so neither the
    // second shot nor the pause put off its melting.
    RunFor(0.45f);
    EXPECT_FALSE(ice.IsLive());
    EXPECT_FALSE(gate->IsFrozen());
}

TEST_F(GatesTest, ASwingingGateStopsAtAWall) {
    LaunchAtLevel(2);
    const auto gate = PlaceGate(R"("stat": "range", "value": 1, "x": -2.25, "move": "sideways")");
    Place(R"({"piece": "wall", "x": 3, "z": 200, "health": 5})");
    RunFor(3);
    const Vec3 stop = gate->GetObject().Position();
    // It must have left its start at -2.25, or the standstill checked below would prove nothing.
    EXPECT_GT(stop.x, -2);
    RunFor(1);
    EXPECT_TRUE(Near(gate->GetObject().Position(), stop));
}

// Builds the gate in code because the plate is asked for outright here, which leaves the position
// as the one thing that can hide it.
void BuildPlatedGate(Object& object) {
    auto& gate = object.Add<NormalGateController>();
    AddGateFrame(gate, Palette::GOOD);
    ScrewPlate{.exists = true}.AddTo(gate);
}

TEST_F(GatesTest, APlateIsHiddenInTheShootingHalf) {
    LaunchAtLevel(2);
    // The two sides of the border: at 159.9 the plate shows, at exactly 160 it no longer does.
    for (const float z : {159.9f, 160.f}) {
        const Ref<Object> gate = Object::Instantiate(BuildPlatedGate, {.position = Vec3{0, 0, z}});
        for (const char* part : {"Plate", "Plate Rim", "Screws"})
            EXPECT_EQ(gate->Find(part)->IsLive(), z < 160) << z;
    }
}

TEST_F(GatesTest, TheDoubleHandGateStandsAloneInOneLevelOnly) {
    struct Case {
        int level;
        const char* offerLevels;
        bool stands;
    };
    // The second piece is 6 beyond the double hand gate and the third 9 beyond. The nearer one
    // gives way when that gate stands, the farther one stays in either case.
    pieces = R"({"piece": "double_hand_gate", "z": 200},
                {"piece": "gate", "z": 206, "x": 2, "stat": "range", "value": 1},
                {"piece": "gate", "z": 209, "stat": "range", "value": 1})";
    // With "3,5" the gate stands in level 2, the one before the first number. Level 4 gets none
    // although it comes before the 5, so the later number brings no second offer.
    for (const Case& c : {Case{2, R"("3,5")", true}, Case{3, R"("3,5")", false}, Case{4, R"("3,5")", false},
                          Case{2, R"("")", false}}) {
        SCOPED_TRACE(fmt::format("level {} of {}", c.level, c.offerLevels));
        config["double_hand_popup_shown_levels"] = c.offerLevels;
        LaunchAtLevel(c.level);
        RunFor(1.5f);
        const auto gates = Scene::Root().GetAllInChildren<GateController>();
        EXPECT_EQ(gates[0]->IsLive(), c.stands);
        EXPECT_EQ(gates[1]->IsLive(), !c.stands);
        EXPECT_TRUE(gates[2]->IsLive());
    }
}

TEST_F(GatesTest, ShotsUnlockALockedGateAndThenRaiseIt) {
    LaunchAtLevel(2);
    const auto gate = PlaceLockedGate(R"("lock": 3)");
    Ref<Shooter> muzzle;
    // The builder hands the muzzle out through the captured reference, since Instantiate returns
    // the object and not the shooter.
    Object::Instantiate([&](Object& gun) { muzzle = AddEnemyMuzzle(gun, {0, 1.4f, 192}); });
    // Each shot does 1 damage against a lock of 3. The first two leave the value hidden, the third
    // opens the lock and reveals +2 without raising it, and the fourth raises it to +3.
    for (const char* text : {"???", "???", "+2", "+3"}) {
        muzzle->ShootStickman(1, 20, 40);
        RunFor(0.4f);
        EXPECT_EQ(gate->GateValueText->text, text);
    }
    EXPECT_EQ(gate->GateLabelText->text, "Range");
}

TEST_F(GatesTest, NailsComeOutWithTheDamageAndTheUnlockClearsEverythingAway) {
    LaunchAtLevel(2);
    for (const std::string contents : {"crates", "balloons"}) {
        SCOPED_TRACE(contents);
        const auto gate = PlaceLockedGate(R"("lock": 23, "contents": ")" + contents + '"');
        ASSERT_EQ(gate->nails.size(), 5);
        // With a lock of 23 and five nails, a nail is due at each 4.6 damage. The sums 4, 5, 22
        // and 31 therefore give 0, 1, 4 and 5 nails. The last hit goes 8 beyond the lock, and that
        // surplus does not raise the value.
        for (const auto& [damage, nailsOut] : {std::pair{4.f, 0}, {1.f, 1}, {17.f, 4}, {9.f, 5}}) {
            // Checked before each hit, so the lock has to hold at 22 of 23.
            EXPECT_FALSE(gate->IsUnlocked());
            gate->TakeDamage(damage);
            EXPECT_EQ(gate->RemovedNailCount(), nailsOut);
        }
        EXPECT_EQ(gate->GetBuffAmount(), 2);

        RunFor(1.7f);
        // The search also returns renderers that are switched off, so each one is asked whether it
        // is live.
        for (const auto thing : gate->layerModel->GetAllInChildren<MeshRenderer>())
            EXPECT_FALSE(thing->IsLive()) << thing->GetObject().name;
        EXPECT_FALSE(gate->sliderParent->IsLive());
    }
}

TEST_F(GatesTest, ALockedGateOutlastsItsPairAndMayBeTakenTheMomentItOpens) {
    LaunchAtLevel(2);
    const auto gates = Place(R"({"piece": "pair", "z": 200, "left": {"stat": "range", "value": 1},
                                 "right": {"stat": "range", "value": 9, "lock": 5}})")
                           ->GetAllInChildren<GateController>();
    gates[0]->DeactivateGate(true);
    // Taking its partner first and then this gate changes nothing while the lock holds.
    gates[1]->DeactivateGate(true);
    EXPECT_FALSE(gates[1]->IsDeactivated());

    gates[1]->TakeDamage(5);
    // No time passes between the opening and this call, so the gate is taken with its boards and
    // nails still coming off.
    gates[1]->DeactivateGate(true);
    RunFor(0.5f);
    EXPECT_FALSE(gates[1]->GateModel);
    // Its nails are still on their way when the level ends.
    Controller().UnloadCurrentLevel();
    // There is nothing left to compare; movements still under way just have to cope with their
    // objects being gone.
    RunFor(3);
}

// No level file can ask for these: seven nails, or a lock that needs no damage.
void BuildSevenNailGate(Object& object, float lock) {
    // Both texts point to the same object because the lock is what matters here. The list is then
    // brought to exactly seven nails, a number that does not divide a lock of 23 evenly.
    auto& gate = object.Add<LayerGateController>();
    gate.GateLabelText = AddGateFrame(gate, Palette::GOOD);
    gate.GateValueText = gate.GateLabelText;
    for (int i = 0; i < 2; ++i) Boarding{.damage = lock}.AddTo(gate);
    gate.nails.resize(7);
}

TEST_F(GatesTest, AnOpenLockHasAFullBarAndNoNailLeftByRounding) {
    LaunchAtLevel(2);
    // A nail is due each 23 / 7, about 3.2857, which a float cannot hold exactly, so a careless
    // division could count 6 nails at full damage. A lock of 0 would mean dividing zero by zero;
    // it must come out open, with a full bar and no nail pulled.
    for (const auto& [lock, nailsOut] : {std::pair{23.f, 7}, {0.f, 0}}) {
        // Fixes the lock amount, which leaves a builder that takes just the object, as Instantiate
        // expects.
        const auto gate = Object::Instantiate(std::bind(BuildSevenNailGate, std::placeholders::_1, lock))
                              ->Get<LayerGateController>();
        gate->TakeDamage(lock);
        RunFor(0.3f);
        EXPECT_TRUE(gate->IsUnlocked());
        EXPECT_EQ(gate->slider->fillAmount, 1);
        EXPECT_EQ(gate->RemovedNailCount(), nailsOut);
    }
}

TEST_F(GatesTest, StartAmountPrefillsStars) {
    struct Case {
        float startAmount, value, damageToNextStar, nextValue;
    };
    LaunchAtLevel(2);
    // The value is one more than the number of full stars. From 2.5 stars it is 3, and 7.5 damage
    // fills the other half of the third star and makes it 4. A negative start counts as none. A
    // gate that starts with five full stars gives 5, and damage no longer changes it.
    for (const Case& c : {Case{0, 1, 5, 2}, Case{-1, 1, 5, 2}, Case{2.5f, 3, 7.5f, 4}, Case{4.5f, 5, 20, 6},
                          Case{5, 5, 99, 5}}) {
        SCOPED_TRACE(c.startAmount);
        Record().skillGateStartAmount = c.startAmount;
        const auto gate = PlaceSkillGate();
        float shown = 0;
        for (const auto star : gate->GateStars) shown += star->fillRate;
        EXPECT_EQ(shown, std::max(c.startAmount, 0.f));

        // Stops half a point short of the star, so the value has to change with the last half
        // point and not before.
        gate->TakeDamage(c.damageToNextStar - 0.5f);
        EXPECT_EQ(gate->GetBuffAmount(), c.value);
        gate->TakeDamage(0.5f);
        EXPECT_EQ(gate->GetBuffAmount(), c.nextValue);
    }
}

TEST_F(GatesTest, StarsBeyondTheListNeedItsLastEntryAndSurplusIsLost) {
    // The first star needs 1 damage and the second 2; the other three have no entry of their own
    // and need 2 as well.
    config["skill_gate_healths"] = R"("1,2")";
    LaunchAtLevel(2);
    const auto gate = PlaceSkillGate();
    // Fills just the first star, and the other 49 points are lost.
    gate->TakeDamage(50);
    // Two hits to a star: the value is 2 after the first hit, 3 after the second, and 6 after the
    // eighth, when the last star is full. The two further hits change nothing.
    for (const float value : {2, 3, 3, 4, 4, 5, 5, 6, 6, 6}) {
        gate->TakeDamage(1);
        EXPECT_EQ(gate->GetBuffAmount(), value);
    }
}

TEST_F(GatesTest, ClosingTheSkillOfferRefillsTheStars) {
    LaunchAtLevel(2);
    const auto gate = PlaceSkillGate();
    // Changed after the gate was built, so it takes effect through the event raised below. Two
    // full stars then make the value 3.
    Record().skillGateStartAmount = 2;
    SkillGatePopup::OnSkillGatePopupClosed.Raise();
    EXPECT_EQ(gate->GetBuffAmount(), 3);
    EXPECT_EQ(gate->GateStars[1]->fillRate, 1);
    EXPECT_EQ(gate->GateLabelText->text, "Spread Shot");
}

} // namespace
