/*
 * Plays the merge stop between the ride and the fight through taps and drags on the real screen,
 * and checks what the band, the table, the counts and the panel show afterwards. A test sets its
 * config first, then ArriveWith launches a level, hands over collected parts and rides to the
 * stop. From there parts exist in three places: as plain counts, as items on the table's cells and
 * as models in the band's gun slots. Guns and Counts read these back as arrays indexed by part
 * type, and AllUnits adds all three up in one common unit.
 */
#include <gmock/gmock.h>

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_time.h"
#include "engine/scene/random.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "support/runner_test.h"
#include "ui/popups/additional_gun_parts_popup.h"
#include "workshop/merge/auto_merge_controller.h"
#include "workshop/merge/band_controller.h"
#include "workshop/merge/gun_slot_controller.h"
#include "workshop/merge/merge_item_holder_controller.h"
#include "workshop/merge/merge_panel_controller.h"
#include "workshop/merge/merge_table_grid_controller.h"
#include "workshop/merge/merge_zone_controller.h"

using enum MergeItemType;
using testing::ElementsAre;

namespace {

// A figure for each type of part: body, scope, barrel, magazine.
using Parts = std::array<int, 4>;
// A level of -1 means that no part of that type is shown. Levels run from 0 to 7.
constexpr Parts EMPTY{-1, -1, -1, -1}, BEST_GUN{7, 7, 7, 7};

// Config entries are read on the way to the stop, so tests change them before ArriveWith. The
// static helpers look the zone up anew on each call and so stay valid when a test arrives more
// than once.
class MergeStopTest : public RunnerTest {
protected:
    // Keeps the opening offer from covering the bench. Tests about the offer put their own level
    // in this key.
    MergeStopTest() { config["additional_gun_parts_popup_shown_levels"] = R"("")"; }

    // Gives the parts directly to the controller, each with an empty object in place of a model,
    // so no gate has to be hit. Beyond the tutorial level the stop adds one body of its own: {2,
    // 4, 5, 6} is counted there as {3, 4, 5, 6}.
    void ArriveWith(Parts collected, int level = 3) {
        LaunchAndRide("\"level\": " + std::to_string(level));
        for (int type = 0; type < 4; ++type) {
            Controller().GunPartCollected(GateGunPartType{type}, collected[type],
                                          Object::Instantiate([](Object&) {}));
        }
        ReachMergeStop();
    }

    static MergeZoneController& Zone() { return *Controller().mergeZone; }
    static BandController& Band() { return *Zone().movingBand; }
    static float BandZ() { return Band().GetObject().LocalPosition().z; }
    static GunSlotController& Slot(int index) { return *Band().GetActiveGunSlots().at(index); }
    // The result is empty for a free cell, so callers test it before they look at the item.
    static Ref<MergeItemHolderController> ItemOn(int cell) {
        return Zone().gridPositions.at(cell)->Get<MergeTableGridController>()->PlacedObject();
    }

    static Vec2 OnScreen(const Object& object) { return Camera::WorldToScreen(object.Position()); }
    static Vec2 CellPoint(int cell) { return OnScreen(*Zone().gridPositions.at(cell)); }
    static Vec2 SlotPoint(int index) { return OnScreen(Slot(index).GetObject()); }
    void TapClose(int slot) { Tap(OnScreen(*Slot(slot).closeButton)); }
    // The distance is in screen pixels along y, and a negative one takes the slots towards smaller
    // y.
    void DragBand(float distance) { Drag({300, 1000}, {300, 1000 + distance}); }

    static bool IsShown(Ref<Component> widget) { return widget->GetObject().IsLive(); }

    static Parts Counts() {
        return {Zone().PartCount(Body), Zone().PartCount(Scope), Zone().PartCount(Barrel),
                Zone().PartCount(Mag)};
    }

    // The levels of the models that each open slot shows.
    static std::vector<Parts> Guns() {
        // Each slot holds a set of models for each part type, with one child for each level. The
        // live child gives the level, and a type without a live child keeps its -1.
        std::vector<Parts> guns;
        for (Ref<GunSlotController> slot : Band().GetActiveGunSlots()) {
            Parts& gun = guns.emplace_back(EMPTY);
            for (int type = 0; type < 4; ++type) {
                const Object& set = slot->SetOf(MergeItemType{type});
                for (int level = 0; level < set.ChildCount(); ++level) {
                    if (set.Child(level).IsLive()) gun[type] = level;
                }
            }
        }
        return guns;
    }

    // In the counts, on the table and in all slots but the fixed one.
    static Parts AllUnits() {
        // Two equal parts merge into one of the next level, so a part of level n is worth 2^n
        // units: level 3 counts as 8. Merging, placing and returning parts therefore must leave
        // this sum unchanged.
        Parts units = Counts();
        for (Ref<GunSlotController> slot : Band().GetAvailableSlotsForAutoMerge()) {
            for (const auto& [type, level] : slot->PlacedObjects())
                units[static_cast<int>(type)] += 1 << level;
        }
        for (Ref<MergeItemHolderController> item :
             Zone().GetObject().GetAllInChildren<MergeItemHolderController>()) {
            units[static_cast<int>(item->ItemType())] += 1 << item->ItemLevel();
        }
        return units;
    }

    // The cell must hold an item. CLEAR stands for an item with no live outline.
    static Color OutlineOn(int cell) {
        for (Ref<Outline> outline : ItemOn(cell)->GetObject().GetAllInChildren<Outline>()) {
            if (outline->IsLive()) return outline->color;
        }
        return Color::CLEAR;
    }

    // Leaves the pointer down, so that the outlines can be checked in mid-drag. LetGo has to
    // follow before any other input.
    void HoldOver(int fromCell, int toCell) {
        Input::ReportPress(CellPoint(fromCell));
        Step();
        Input::ReportMove(CellPoint(toCell));
        Step(3);
    }

    void LetGo() {
        Input::ReportRelease();
        Step(2);
    }
};

// The split is binary, but capped at level 7. 300 is 128 + 128 + 32 + 8 + 4, hence levels 7, 7, 5,
// 3 and 2, highest first.
TEST(BestCombinationTest, SplitsACountIntoTheFewestParts) {
    const std::pair<int, std::vector<int>> cases[]{{0, {}},      {1, {0}},   {7, {2, 1, 0}},
                                                   {12, {3, 2}}, {128, {7}}, {300, {7, 7, 5, 3, 2}}};
    for (const auto& [count, levels] : cases)
        EXPECT_EQ(AutoMergeController::CalculateBestCombination(count), levels);
}

TEST_F(MergeStopTest, OpensWithTheFixedGunAndWhatWasCollectedPlusOneBody) {
    ArriveWith({2, 4, 5, 6});
    EXPECT_FALSE(Controller().fakeMergeZone->IsLive());
    EXPECT_EQ(Counts(), (Parts{3, 4, 5, 6}));
    EXPECT_EQ(MergePanel().magButton->GetObject().Child(0).Get<Text>()->text, "6");
    EXPECT_THAT(Guns(), ElementsAre(BEST_GUN, EMPTY, EMPTY));
    EXPECT_EQ(MergePanel().levelText->text, "Level 3");
    EXPECT_EQ(MergePanel().currentDPSText->text, "20.5");
    EXPECT_TRUE(IsShown(MergePanel().newDPSRecordText));
    EXPECT_TRUE(MergePanel().fightButton->interactable);
}

TEST_F(MergeStopTest, MergingBuildsTheBestGunsAndLeavesWhatHasNoBody) {
    struct Case {
        Parts collected;
        std::vector<Parts> guns;
        Parts left;
    };
    // The extra body is included in each case. In the first, 3 bodies make levels 1 and 0, and 4
    // barrels make one of level 2 for the better gun. In the second, the only body can take the
    // level 2 scope made from 4 units, so 3 of the 7 scopes stay in the counts. In the third, 7
    // bodies need three slots besides the fixed one.
    const Case cases[]{
        {{2, 0, 4, 1}, {BEST_GUN, {1, -1, 2, 0}, {0, -1, -1, -1}}, {0, 0, 0, 0}},
        {{0, 7, 0, 0}, {BEST_GUN, {0, 2, -1, -1}, EMPTY}, {0, 3, 0, 0}},
        {{6, 3, 0, 0}, {BEST_GUN, {2, 1, -1, -1}, {1, 0, -1, -1}, {0, -1, -1, -1}}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        ArriveWith(c.collected);
        // The second run starts from the parts of the first.
        for (int run = 0; run < 2; ++run) {
            // Merging again must give the same guns, neither stacking new parts on the old ones
            // nor using up what was left.
            MergeGuns();
            EXPECT_EQ(Guns(), c.guns);
            EXPECT_EQ(Counts(), c.left);
        }
    }
}

TEST_F(MergeStopTest, APartClimbsThroughItsLevelsAtThePaceOfTheGamesLevel) {
    config["merge_area_created_object_move_time"] = "0.1";
    for (const auto& [level, wait] : {std::pair{9, 0.3f}, {10, 0.2f}, {20, 0.1f}}) {
        // 7 bodies and the extra one make 8, just enough for a single part of level 3. The flight
        // time of 0.1 s is tripled at level 9, doubled at level 10 and plain at level 20.
        ArriveWith({7, 0, 0, 0}, level);
        Tap(*MergePanel().mergeButton);
        const double start = Time::Now();
        for (int shown = 0; shown <= 3; ++shown) {
            ASSERT_TRUE(RunUntil([=] { return Guns()[1][0] == shown; }));
            // Level n needs 2^n units to have landed, one after another. At 0.3 s for each, levels
            // 0 to 3 appear after 0.3, 0.6, 1.2 and 2.4 s.
            EXPECT_NEAR(Time::Now() - start, wait * (1 << shown), 0.04) << level << " " << shown;
        }
    }
}

TEST_F(MergeStopTest, WhileMergingOnlyTheBandAndTheTokensAnswer) {
    // 16 bodies with the extra one, enough to keep the merge busy beyond the second after which
    // the taps begin.
    ArriveWith({15, 0, 0, 0});
    Tap(*MergePanel().mergeButton);
    RunFor(1);
    TapClose(1);
    EXPECT_FALSE(Slot(1).PlacedObjects().empty());
    for (Ref<Button> button :
         {MergePanel().fightButton, MergePanel().mergeButton, MergePanel().additionalPartsButton})
        Tap(*button);
    EXPECT_FALSE(Player().IsShooterGame());
    // The one event is from the tap that started the merge. The second tap on the merge button and
    // the tap on the video button must leave no trace.
    EXPECT_EQ(analytics.Count("custom_event"), 1);
    EXPECT_EQ(analytics.Last("custom_event").Text("message"), "merge_button_clicked");
    EXPECT_TRUE(ads.requests.empty());

    // Parts granted now stay out of the running merge. The 16 bodies end as one part of level 4,
    // and the counts hold just the grant of one of each type.
    Tap(*MergePanel().additionalPartsSkipAdsField);
    DragBand(-200);
    EXPECT_LT(BandZ(), -10);
    ASSERT_TRUE(RunUntil([] { return MergePanel().fightButton->interactable; }));
    EXPECT_EQ(Guns()[1][0], 4);
    EXPECT_EQ(Counts(), (Parts{1, 1, 1, 1}));
}

TEST_F(MergeStopTest, MoreBodiesThanSlotsFillTheBandAndLeaveTheRest) {
    config["merge_area_created_object_move_time"] = "0.01";
    // With the extra body that is 1031, or eight parts of level 7 and 7 units over. The 7 split
    // into levels 2, 1 and 0, but after the fixed gun and the eight full ones only one slot is
    // left. It takes level 2, and the other 3 units remain counted.
    ArriveWith({8 * 128 + 6, 0, 0, 0}, 20);
    MergeGuns();
    ASSERT_EQ(Guns().size(), 10u);
    EXPECT_EQ(Guns()[8][0], 7);
    EXPECT_EQ(Guns()[9][0], 2);
    EXPECT_EQ(Counts()[0], 3);
}

TEST_F(MergeStopTest, TheCloseButtonReturnsASlotButNotTheFixedOne) {
    // The second window is taller, which moves the buttons on the screen, so the taps must find
    // them in both shapes.
    for (Vec2 window : {Vec2{540, 960}, Vec2{540, 1260}}) {
        ArriveWith({4, 0, 2, 0});
        Screen::FitWindow(window);
        const float fixedGunAlone = Controller().currentDPS;
        MergeGuns();
        EXPECT_GT(Controller().currentDPS, fixedGunAlone);

        TapClose(1);
        // 5 bodies gave levels 2 and 0, and the barrels went to the first of these guns. Closing
        // its slot turns level 2 back into 4 bodies and the level 1 barrel into 2.
        EXPECT_EQ(Counts(), (Parts{4, 0, 2, 0}));
        TapClose(2);
        // The fixed gun's close button is tapped as well, and must neither empty the slot nor add
        // to the counts.
        TapClose(0);
        EXPECT_THAT(Guns(), ElementsAre(BEST_GUN, EMPTY, EMPTY));
        EXPECT_EQ(Counts(), (Parts{5, 0, 2, 0}));
        EXPECT_EQ(Controller().currentDPS, fixedGunAlone);
    }
}

// The band starts at -9 and stops at -15 and -8. Between the limits a slot moves by as many pixels
// as the pointer does, so 200 pixels of drag shift it by 200.
TEST_F(MergeStopTest, TheBandFollowsADragWithinItsLimits) {
    ArriveWith({});
    EXPECT_FLOAT_EQ(BandZ(), -9);
    const float before = SlotPoint(1).y;
    DragBand(-200);
    EXPECT_NEAR(SlotPoint(1).y, before - 200, 1);
    DragBand(-900);
    EXPECT_FLOAT_EQ(BandZ(), -15);
    DragBand(900);
    EXPECT_FLOAT_EQ(BandZ(), -8);
}

TEST_F(MergeStopTest, DamageSumsThePowerButTakesTheBestRateAndRangeOfAnyOneGun) {
    // Entries go by body level. The 3 bodies make one of level 1 and one of level 0, so the rate
    // bonus of 30 comes from one gun and the range bonus of 50 from the other.
    config["body_additional_fire_rates"] = R"("30,0")";
    config["body_additional_ranges"] = R"("0,50,0")";
    ArriveWith({2, 0, 0, 0});
    const float rate = Controller().GetFireRate(), range = Controller().GetRange();
    MergeGuns();
    const float mergedRate = Controller().GetFireRate(), mergedRange = Controller().GetRange();
    // One term of power for each of the three guns, the fixed one included.
    EXPECT_FLOAT_EQ(Controller().currentDPS, (16 + 1 + 0.5f) / Controller().CalculateShootTime());
    EXPECT_GT(mergedRate, rate);
    EXPECT_GT(mergedRange, range);
    // Setting the two best bonuses by hand must change nothing, which shows that the merge had
    // arrived at exactly these.
    Controller().SetMergeFieldStats(50, 30);
    EXPECT_EQ(mergedRate, Controller().GetFireRate());
    EXPECT_EQ(mergedRange, Controller().GetRange());
}

TEST_F(MergeStopTest, TheFightHandsOverEachGunTwiceAndSavesTheRecords) {
    ArriveWith({2, 0, 0, 0});
    MergeGuns();
    // 3 bodies made two guns, and this takes one away. The fixed gun and the remaining one, each
    // handed over twice, give the 4 carried guns below.
    TapClose(1);
    const float dps = Controller().currentDPS;
    Tap(*MergePanel().fightButton);

    EXPECT_EQ(Player().CarriedGuns().size(), 4u);
    EXPECT_TRUE(Player().IsActing());
    EXPECT_FALSE(Zone().IsLive());
    EXPECT_FALSE(MergePanel().IsLive());
    EXPECT_EQ(Saved().highestDPS, dps);
    // No magazine was collected, so this record comes from the fixed gun.
    EXPECT_EQ(Saved().maxAchievedMagazineLevel, 7);
    EXPECT_EQ(analytics.Count("merge_duration"), 1);
    EXPECT_TRUE(RideTo(170));

    // The records are saved by now, so a second arrival with nothing better must not announce them
    // again.
    ArriveWith({});
    EXPECT_FALSE(IsShown(MergePanel().newDPSRecordText));
    EXPECT_EQ(MergePanel().newBodyLevelUnlockedText->text, "");
}

TEST_F(MergeStopTest, TheFightWaitsUntilGrantedPartsAreCounted) {
    ArriveWith({2, 0, 0, 0});
    MergeGuns();
    Parts expected = Counts();
    for (int& count : expected) ++count;
    Tap(*MergePanel().additionalPartsSkipAdsField);
    // The granted parts are still on their way to the counts, so this tap must do nothing. The
    // same tap works once they have landed.
    Tap(*MergePanel().fightButton);
    EXPECT_FALSE(Player().IsActing());
    RunFor(0.5f);
    EXPECT_EQ(Counts(), expected);
    Tap(*MergePanel().fightButton);
    EXPECT_TRUE(Player().IsActing());
}

TEST_F(MergeStopTest, ExtraPartsComeByVideoAndByTokens) {
    // The number of parts in a grant depends on the level. At level 40 it is 4, so one grant by
    // tokens and one by video make 8 of each type, and 9 bodies with the extra one.
    for (const auto& [level, amount] : {std::pair{9, 1}, {10, 2}, {19, 3}, {40, 4}}) {
        ArriveWith({}, level);
        EXPECT_EQ(MergePanel().additionalGunPartsLevelText->text, std::to_string(amount) + " PARTS");
        Tap(*MergePanel().additionalPartsButton);
        // A skipped video grants nothing. Had it done so, the final counts would show three grants
        // in place of two.
        ads.Finish(RewardedResult::Skipped);
        Tap(*MergePanel().additionalPartsSkipAdsField);
        // The tokens are accepted at once, but their parts are counted only after a short flight.
        EXPECT_EQ(Counts()[1], 0);
        Tap(*MergePanel().additionalPartsButton);
        EXPECT_EQ(ads.requests.back().item, NameOf(AdController::RewardTypes::AdditionalGunPart2));
        ads.Finish();
        RunFor(0.6f);
        EXPECT_EQ(Counts(), (Parts{2 * amount + 1, 2 * amount, 2 * amount, 2 * amount}));
    }
}

TEST_F(MergeStopTest, QuickPressesTakeNoMoreExtraPartsThanAllowed) {
    config["additional_gun_part_watch_amount"] = "2";
    ads.outcomeAtOnce = RewardedResult::Finished;
    ArriveWith({});
    // Four quick taps against a limit of 2. Only two grants may go through, which gives 2 of each
    // type and 3 bodies.
    for (int i = 0; i < 4; ++i) Tap(*MergePanel().additionalPartsSkipAdsField);
    // Just after the taps the video button is still on the screen, so the next tap really reaches
    // it and must be refused without a request for a video.
    ASSERT_TRUE(IsShown(MergePanel().additionalPartsButton));
    Tap(*MergePanel().additionalPartsButton);
    RunFor(1);
    EXPECT_EQ(Counts(), (Parts{3, 2, 2, 2}));
    EXPECT_EQ(analytics.Count("transaction"), 2);
    EXPECT_TRUE(ads.requests.empty());
    EXPECT_FALSE(IsShown(MergePanel().additionalPartsButton));
    EXPECT_FALSE(IsShown(MergePanel().additionalPartsSkipAdsField));
}

TEST_F(MergeStopTest, TheOpeningOfferShieldsTheBenchAndCountsTowardsTheLimit) {
    config["additional_gun_parts_popup_shown_levels"] = R"("3")";
    config["additional_gun_part_watch_amount"] = "1";
    ArriveWith({});
    ASSERT_TRUE(PanelManager::IsPanelActive<AdditionalGunPartsPopup>());
    // Without the popup this drag would move the band, so the unchanged position shows that the
    // popup takes the input.
    Drag({60, 1500}, {60, 1200});
    EXPECT_FLOAT_EQ(BandZ(), -9);

    Tap(*PanelManager::GetPanel<AdditionalGunPartsPopup>()->SkipAdsButton);
    RunFor(0.6f);
    EXPECT_EQ(Counts(), (Parts{2, 1, 1, 1}));
    // The limit is 1 and the popup's grant has used it up, so the panel offers no more.
    EXPECT_FALSE(IsShown(MergePanel().additionalPartsButton));
    MergeGuns();
    Tap(*MergePanel().fightButton);
    EXPECT_TRUE(Player().IsActing());
}

TEST_F(MergeStopTest, TheTutorialLeadsToTheFightWhateverIsTappedAndHoweverSlowTheMerge) {
    config["additional_gun_parts_popup_shown_levels"] = R"("1")";
    // At the slower pace, parts are still flying when the step after the merge appears.
    for (const char* flightSeconds : {"0.08", "1"}) {
        config["merge_area_created_object_move_time"] = flightSeconds;
        ArriveWith({3, 3, 3, 3}, 1);
        MergePanelController& screen = MergePanel();
        // In the tutorial the collected parts do not matter: the counts are 2 bodies, which merge
        // into a single gun of level 1.
        EXPECT_EQ(Counts(), (Parts{2, 0, 0, 0}));
        EXPECT_FALSE(IsShown(screen.mergeButton) || IsShown(screen.fightButton) ||
                     IsShown(screen.additionalPartsSkipAdsField));
        Tap(*screen.firstStepDoneButton);
        Tap(*screen.mergeButton);
        EXPECT_FALSE(IsShown(screen.mergeButton));

        ASSERT_TRUE(RunUntil([] { return !Zone().IsAutoMergeRunning(); }));
        // There is no fixed gun in the tutorial, so slot 0 is the one just built. Neither its
        // close button nor a drag may undo the step.
        TapClose(0);
        DragBand(300);
        EXPECT_FLOAT_EQ(BandZ(), -15);
        RunFor(2);
        ASSERT_TRUE(IsShown(screen.thirdStepDoneButton));
        EXPECT_TRUE(IsShown(screen.currentDPSText));
        EXPECT_EQ(screen.currentDPSText->text, "1.1");
        // The save carries over to the second pass, where the body level is no longer new.
        EXPECT_EQ(screen.newBodyLevelUnlockedText->text,
                  Saved().maxAchievedBodyLevel ? "" : "New body level unlocked!");
        EXPECT_FALSE(IsShown(screen.newDPSRecordText));

        Tap(*screen.thirdStepDoneButton);
        TapClose(0);
        screen.SetMergePanel(false);
        EXPECT_THAT(Guns(), ElementsAre(Parts{1, -1, -1, -1}));
        Tap(*screen.fightButton);
        EXPECT_EQ(Player().CarriedGuns().size(), 2u);
        EXPECT_TRUE(Player().IsActing());
        EXPECT_EQ(analytics.Count("custom_event"), 0);
    }
}

// AddNewParts lays out a barrel, a body, a scope and a magazine, on cells 0 to 3.

TEST_F(MergeStopTest, ASlotTakesABodyFirstAndThenOnePartOfEachType) {
    ArriveWith({});
    Zone().AddNewParts(2);
    // Passing true takes the part out of the counts, here the one body from the arrival. It lands
    // on cell 4, the first one that is free.
    Zone().CreateItem(Body, true, 0);

    Drag(CellPoint(2), SlotPoint(1));
    EXPECT_TRUE(Slot(1).needBodyText->IsLive());
    RunFor(1);
    // A second refusal must not keep the note up: 0.4 s later it is gone.
    Drag(CellPoint(3), SlotPoint(1));
    RunFor(0.4f);
    EXPECT_FALSE(Slot(1).needBodyText->IsLive());

    // The fixed gun refuses the body, which goes back to cell 1 and is used from there in the next
    // line.
    Drag(CellPoint(1), SlotPoint(0));
    // The body opens the slot for the scope. The second body, from cell 4, finds its type taken
    // and returns to the middle of its cell.
    for (int cell : {1, 2, 4}) Drag(CellPoint(cell), SlotPoint(1));
    EXPECT_THAT(Guns(), ElementsAre(BEST_GUN, Parts{2, 2, -1, -1}, EMPTY));
    EXPECT_FALSE(ItemOn(1) || ItemOn(2));
    EXPECT_TRUE(Near(ItemOn(4)->GetObject().LocalPosition(), {}));
    EXPECT_EQ(Counts(), (Parts{0, 0, 0, 0}));
}

TEST_F(MergeStopTest, OnlyLikePartsBelowTheTopLevelMergeByHand) {
    struct Case {
        int level;
        MergeItemType otherType;
        int otherLevel;
        bool merges;
    };
    ArriveWith({});
    // A level of 99 is cut to 7 on creation, so the last case holds two barrels of the top level,
    // which have nothing to merge into.
    for (const Case& c : {Case{2, Barrel, 2, true}, Case{2, Barrel, 3, false}, Case{2, Scope, 2, false},
                          Case{7, Barrel, 99, false}}) {
        Zone().AddNewParts(c.level);
        Zone().CreateItem(c.otherType, false, c.otherLevel);
        HoldOver(0, 4);
        for (int cell : {0, 4})
            EXPECT_EQ(OutlineOn(cell), c.merges ? Zone().positiveColor : Zone().negativeColor);
        LetGo();
        EXPECT_EQ(!ItemOn(0), c.merges);
        // A merge adds one level, so 2 becomes 3. Without a merge the part keeps its level, with
        // 99 shown as 7.
        EXPECT_EQ(ItemOn(4)->ItemLevel(), std::min(c.otherLevel + c.merges, 7));
        EXPECT_EQ(OutlineOn(4), Zone().defaultColor);
    }
}

TEST_F(MergeStopTest, APartMovesToAFreeCellAndAFullTableTakesNoMore) {
    ArriveWith({9, 0, 0, 0});
    Zone().AddNewParts(0);
    Drag(CellPoint(0), CellPoint(9));
    Drag(CellPoint(9), CellPoint(8));
    EXPECT_FALSE(ItemOn(0) || ItemOn(9));
    EXPECT_EQ(ItemOn(8)->ItemType(), Barrel);

    // The barrel and the other three parts fill 4 of the 10 cells. Six of these seven calls
    // succeed and take the count from 10 to 4, while the seventh is refused and costs nothing.
    for (int i = 0; i < 7; ++i) Zone().CreateItem(Body, true, 0);
    EXPECT_EQ(Counts()[0], 4);
    RunFor(1.5f);
    EXPECT_NEAR(MergePanel().noAvailableSpotText->color.a, 1, 0.05f);
    // Another refusal while the note is visible must not start its time over.
    Zone().CreateItem(Body, true, 0);
    RunFor(1.1f);
    EXPECT_EQ(MergePanel().noAvailableSpotText->color.a, 0);
}

// Plays random moves from fixed seeds and checks after each one that the units of every type still
// add up. The trace of seed and move number is enough to repeat a failure.
TEST_F(MergeStopTest, NoMixOfMergesDragsAndReturnsMakesOrLosesAPart) {
    config["merge_area_created_object_move_time"] = "0.01";
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        RandomStream random{seed};
        Parts units;
        for (int& count : units) count = random.Int(0, 70);
        ArriveWith(units, 20);
        // The body that the stop adds on arrival.
        ++units[0];

        for (int move = 0; move < 40; ++move) {
            // The upper bound of Int is not included, so this is always a valid slot index.
            const int slot = random.Int(0, static_cast<int>(Guns().size()));
            const int type = random.Int(0, 4);
            const Vec2 cell = CellPoint(random.Int(0, 6));
            // Slots can stand behind the screen's buttons, which are not the subject here.
            const auto inView = [](Vec2 point) { return Vec2{point.x, std::max(point.y, 560.f)}; };
            switch (random.Int(0, 9)) {
                case 0: MergeGuns(); break;
                case 1: Tap(inView(OnScreen(*Slot(slot).closeButton))); break;
                case 2: DragBand(random.Float(-400, 400)); break;
                case 3: Drag(cell, inView(SlotPoint(slot))); break;
                case 4: {
                    const int level = random.Int(0, 3);
                    Zone().AddNewParts(level);
                    // The new layout brings one part of each type, worth 2^level units: at level 2
                    // each type gains 4.
                    for (int& count : units) count += 1 << level;
                    break;
                }
                case 5:
                case 6:
                    // The new part is paid for from the counts, so the total stays the same. It is
                    // asked for only where a unit is left to pay with.
                    if (Counts()[type] > 0) Zone().CreateItem(MergeItemType{type}, true, 0);
                    break;
                default: Drag(cell, CellPoint(random.Int(0, 8)));
            }
            Step();
            ASSERT_EQ(AllUnits(), units) << "move " << move;
            ASSERT_THAT(Counts(), testing::Each(testing::Ge(0)));
        }
    }
}

} // namespace
