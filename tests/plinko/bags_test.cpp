/*
 * Plays the bag phase after a level as a user would, by tapping and dragging, and compares the
 * saved record with the expected layout, money and lesson. A case launches the game from a piece
 * of saved data, gets to the bags through the level end and the collected earnings, acts, and
 * reads what was stored. Launching again without data goes on from the last save, which is how
 * closing the game is tried out. Changes to config are made before the launch that should use
 * them.
 */
#include <fmt/core.h>

#include "core/level_manager.h"
#include "engine/platform/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "plinko/screen/bag_tutorials.h"
#include "plinko_fixture.h"
#include "ui/counters/collectable_counter_controller.h"
#include "ui/level_completed/level_completed_panel.h"
#include "ui/start_panel.h"

namespace {

using Layout = std::vector<int>;

class BagsTest : public PlinkoTest {
protected:
    // Past both tutorials.
    static std::string Veteran(const std::string& board, const std::string& bench, int level = 3) {
        // Gives bare fields without the outer braces, so that cases can append more. An appended
        // field that is already here, such as "firstBagPlaced", replaces the earlier value.
        return fmt::format(
            R"("level": {}, "gameZonePlacedBagIndexes": [{}], "initialZonePlacedBagIndexes": [{}],
            "addBagButtonClicked": true, "secondAddBagButtonClicked": true, "firstBagPlaced": true, "bagsMerged": true)",
            level, board, bench);
    }

    // In a layout -1 is an empty slot and other numbers are bag levels counted from 0, so a saved
    // 1 is shown as "2".
    static Layout SavedBoard() { return Saved().gameZonePlacedBagIndexes; }
    // The first three slots.
    static Layout SavedBench() {
        Layout bench = Saved().initialZonePlacedBagIndexes;
        bench.resize(3);
        return bench;
    }

    static Color OutlineOf(const PlinkoBagController& bag) {
        return bag.bagObjects[bag.CurrentBagIndex()]->Get<Outline>()->color;
    }

    static std::string Lesson() {
        // An empty result means that no lesson is on screen, whatever text the hidden label still
        // holds.
        const Text& text = *Screen().tutorials->tutorialText;
        return text.IsLive() ? text.text : "";
    }

    [[nodiscard]] bool HandComesTo(const Component& place) {
        const Object& hand = Screen().tutorials->tutorialHand->GetObject();
        const Vec2 point = OnScreen(place) + BagTutorials::HAND_OFFSET;
        // The hand travels between places, so this waits for it to pass within 1 unit of the spot
        // instead of looking once.
        return RunUntil([&] { return hand.IsLive() && glm::distance(Vec2{hand.Position()}, point) < 1; }, 2);
    }

    void BuyBag() {
        Tap(*Screen().addNewBagButton);
        RunFor(1);
    }

    bool ContinueEndsLevel() {
        // Also ends the level when the button works, so it is the last act of a session unless a
        // refusal is expected.
        Tap(*Screen().finalContinueButton);
        return Controller().IsLevelOver();
    }
};

TEST_F(BagsTest, PricesCarryOnPastTheList) {
    Launch();
    // The index is the number of bags bought before. The price stays at 25 for four and five, then
    // grows by 5 a bag.
    const float prices[] = {0, 10, 15, 20, 25, 25, 30, 35};
    for (int bought = 0; bought < std::ssize(prices); ++bought)
        EXPECT_EQ(PlinkoBagManager::CalculatePrice(bought), prices[bought]);
}

TEST_F(BagsTest, APurchaseIsSavedWithItsPriceAndMayDrawOnRunMoney) {
    // The fifth bag costs 25. The bank holds only the 20 just earned and goes to -5, while the 8
    // from the run cover the rest: 20 + 8 - 25 = 3. The bag fills the gap at slot 1, and the 3
    // left cannot pay for another.
    Launch(Veteran("", "0, -1, 2") + R"(, "addBagButtonClickAmount": 4)");
    Controller().SetCollectable(8, false);
    Controller().StartLevelEnd();
    CollectEarnings();
    BuyBag();
    EXPECT_EQ(Saved().totalCollectable, -5);
    EXPECT_EQ(SavedBench(), (Layout{0, 0, 2}));
    EXPECT_EQ(analytics.Last("transaction").Int("amount"), 25);
    EXPECT_EQ(analytics.Last("transaction").Int("final_amount"), 3);

    BuyBag();
    EXPECT_EQ(Saved().addBagButtonClickAmount, 5);
}

TEST_F(BagsTest, AFullBenchStopsPurchasesUntilASlotIsFreed) {
    LaunchToBags(Veteran("", "0, 0, 0, 0, 0, 0, 0, 0"));
    EXPECT_FALSE(Screen().addNewBagButton->interactable);
    // The two bags are of the same level, so they merge in slot 0 and leave slot 7 as the only
    // free one.
    DragBag(Bench(7), Bench(0));
    BuyBag();
    EXPECT_TRUE(Bench(7).IsAllocated());
}

TEST_F(BagsTest, ADropMovesMergesOrGoesBackAndIsSavedAtOnce) {
    struct Case {
        const char* what;
        int fromBench, toBoard;
        Layout board, bench;
    };
    const Layout board{-1, -1, 1, -1, 7, -1}, bench{1, 0, 7};
    // A slot opens only after its level has been passed: at level 15 the first slot, with 15, is
    // still locked, while the fifth, with 14, is open and can hold the top bag.
    config["plinko_bag_placement_area_unlock_levels"] = R"("15,30,0,0,14,80")";
    for (const Case& c : {Case{"free slot", 1, 3, {-1, -1, 1, 0, 7, -1}, {1, -1, 7}},
                          Case{"same level", 0, 2, {-1, -1, 2, -1, 7, -1}, {-1, 0, 7}},
                          Case{"other level", 1, 2, board, bench}, Case{"top level", 2, 4, board, bench},
                          Case{"locked slot", 1, 0, board, bench}}) {
        SCOPED_TRACE(c.what);
        LaunchToBags(Veteran("-1, -1, 1, -1, 7", "1, 0, 7", 15));
        DragBag(Bench(c.fromBench), Board(c.toBoard));
        EXPECT_EQ(SavedBoard(), c.board);
        EXPECT_EQ(SavedBench(), c.bench);
        // Wherever the drop ended, the bag must sit exactly in its slot again and have lost the
        // colour it had while held.
        for (const auto bag : Scene::Root().GetAllInChildren<PlinkoBagController>()) {
            EXPECT_TRUE(Near(bag->GetObject().LocalPosition(), {}));
            EXPECT_EQ(OutlineOf(*bag), bag->defaultColor);
        }
    }
}

TEST_F(BagsTest, OutlinesSayWhetherTwoBagsWouldMerge) {
    LaunchToBags(Veteran("", "0, 0, 1"));
    const PlinkoBagController &held = *Bench(0).AllocatedBag(), &same = *Bench(1).AllocatedBag(),
                              &other = *Bench(2).AllocatedBag();
    Input::ReportPress(OnScreen(held));
    Step();
    Input::ReportMove(OnScreen(same));
    Step(4);
    EXPECT_EQ(OutlineOf(held), held.positiveColor);
    EXPECT_EQ(OutlineOf(same), held.positiveColor);
    // Moving on to another bag must also give the first one its default colour back.
    Input::ReportMove(OnScreen(other));
    Step(4);
    EXPECT_EQ(OutlineOf(same), held.defaultColor);
    EXPECT_EQ(OutlineOf(other), held.negativeColor);
}

TEST_F(BagsTest, BagsCanBeDraggedOnlyFromTheBenchsRestoreToTheFinalContinue) {
    Launch(Veteran("-1, -1, 3", "1"));
    Controller().StartLevelEnd();
    RunFor(1);
    // The popups take presses too, which is not what is tested here.
    Screen().GetObject().SetActive(false);
    DragBag(Board(2), Bench(0));
    EXPECT_TRUE(Board(2).IsAllocated());

    Screen().GetObject().SetActive(true);
    CollectEarnings();
    EXPECT_TRUE(ContinueEndsLevel());
    // Hidden so that the drag fails because the phase is over and not because the panel takes the
    // press.
    PanelManager::GetActivePanel()->Hide();
    DragBag(Board(2), Board(3));
    EXPECT_EQ(SavedBoard(), (Layout{-1, -1, 3, -1, -1, -1}));
    EXPECT_EQ(SavedBench(), (Layout{1, -1, -1}));
}

TEST_F(BagsTest, OddLayoutsLoseNoBag) {
    // The first slot is locked at level 3, so its bag is not shown, and the label gives the level
    // that opens it. The bag stays in the save and appears as "5" at level 16. The 99 is cut to
    // the top level 7, and short lists are filled up with -1.
    LaunchToBags(Veteran("4, -1, 99", "2"));
    EXPECT_FALSE(Board(0).IsAllocated());
    EXPECT_EQ(Board(0).levelText->text, "15");
    EXPECT_EQ(Board(2).AllocatedBag()->levelText->text, "MAX");
    EXPECT_TRUE(ContinueEndsLevel());
    EXPECT_EQ(SavedBoard(), (Layout{4, -1, 7, -1, -1, -1}));

    LaunchToBags(R"("level": 16)");
    EXPECT_EQ(Board(0).AllocatedBag()->levelText->text, "5");
}

TEST_F(BagsTest, ANewPlayerIsLedThroughPlacingAndMerging) {
    LaunchToBags("");
    EXPECT_EQ(Lesson(), "Add a bag!");
    EXPECT_FALSE(ContinueEndsLevel());

    BuyBag();
    EXPECT_EQ(Lesson(), "Place the bag!");
    // Moving the bag within the bench does not finish the lesson; the hand has to start from the
    // new slot.
    DragBag(Bench(0), Bench(5));
    EXPECT_FALSE(Screen().addNewBagButton->interactable);
    EXPECT_TRUE(HandComesTo(Bench(5)));
    EXPECT_TRUE(HandComesTo(Board(2)));
    // The hand points at slot 2, but another free slot on the board is accepted too.
    DragBag(Bench(5), Board(3));
    EXPECT_EQ(Lesson(), "");

    BuyBag();
    EXPECT_EQ(Lesson(), "Merge bags to get a level 2 bag!");
    EXPECT_FALSE(ContinueEndsLevel());

    // Who leaves now is shown it again.
    LaunchToBags("");
    EXPECT_TRUE(HandComesTo(Bench(0)));
    EXPECT_TRUE(HandComesTo(Board(3)));
    // Merging straight from the bench onto the board finishes the lesson as well.
    DragBag(Bench(0), Board(3));
    EXPECT_EQ(Lesson(), "");
    EXPECT_TRUE(ContinueEndsLevel());
    EXPECT_EQ(SavedBoard(), (Layout{-1, -1, -1, 1, -1, -1}));
}

TEST_F(BagsTest, ThePlacementLessonEndsWithTheAddBagButtonOnlyForBankedMoneyAndARoomyBench) {
    // The button looks at the bank alone: 0 + 20 covers the 10, but -15 + 20 = 5 does not,
    // although the run's 30 would. In the last case the bag moves within the board, so the bench
    // stays full.
    struct Case {
        const char* what;
        std::string board, bench;
        float banked, run;
        bool isUsable;
    };
    // The second bag costs 10, and the earnings bank 20.
    for (const Case& c : {Case{"banked money", "", "0", 0, 0, true},
                          Case{"only with the run's money", "", "0", -15, 30, false},
                          Case{"a full bench", "-1, -1, 0", "0, 0, 0, 0, 0, 0, 0, 0", 0, 0, false}}) {
        SCOPED_TRACE(c.what);
        Launch(Veteran(c.board, c.bench) +
               fmt::format(R"(, "firstBagPlaced": false, "addBagButtonClickAmount": 1,
            "totalCollectable": {})",
                           c.banked));
        Controller().SetCollectable(c.run, false);
        Controller().StartLevelEnd();
        CollectEarnings();
        ASSERT_EQ(Lesson(), "Place the bag!");
        DragBag(c.board.empty() ? Bench(0) : Board(2), Board(3));
        EXPECT_EQ(Lesson(), "");
        EXPECT_EQ(Screen().addNewBagButton->interactable, c.isUsable);
    }
}

TEST_F(BagsTest, LevelMoneyAndBagsAreAsTheyWereAfterClosingTheGame) {
    Launch();
    StartLevel();
    Controller().SetCollectable(7, false);
    Controller().StartLevelEnd();
    CollectEarnings();
    BuyBag();
    DragBag(Bench(0), Board(3));
    BuyBag();
    // The second bag lands on the first and merges, which leaves one bag of level 2 on the board.
    DragBag(Bench(0), Board(3));
    ASSERT_TRUE(ContinueEndsLevel());
    const Ref<Button> noThanks = Find<LevelCompletedPanel>()->noThanksButton;
    ASSERT_TRUE(RunUntil([&] { return noThanks->IsLive(); }));
    Tap(*noThanks);
    WaitForLevel();

    Launch();
    EXPECT_EQ(LevelManager::instance->currentLevel->name, "01");
    EXPECT_EQ(Find<StartPanel>()->levelText->text, "Level 2");
    EXPECT_EQ(Find<StartPanel>()->collectableCounter->amountText->text, "17") << "7 + 20, less a bag for 10";

    // Closing in the middle of the bag phase keeps the bag that has been paid for.
    Controller().StartLevelEnd();
    CollectEarnings();
    BuyBag();
    LaunchToBags("");
    EXPECT_EQ(Record().level, 2);
    // The 17 kept, 20 earned, 15 paid for the third bag, and 20 more earned on the way back to the
    // bags.
    EXPECT_EQ(Record().totalCollectable, 17 + 20 - 15 + 20);
    ASSERT_TRUE(Board(3).IsAllocated() && Bench(0).IsAllocated());
    EXPECT_EQ(Board(3).AllocatedBag()->levelText->text, "2");
    EXPECT_EQ(Bench(0).AllocatedBag()->levelText->text, "1");
}

TEST_F(BagsTest, TheHandFindsAnotherBagWhenItsOwnIsMergedAway) {
    LaunchToBags(Veteran("", "0, 0") + R"(, "firstBagPlaced": false)");
    // The bag the hand pointed at is gone, but nothing has reached the board, so the lesson goes
    // on with the merged bag.
    DragBag(Bench(0), Bench(1));
    EXPECT_EQ(Lesson(), "Place the bag!");
    EXPECT_TRUE(HandComesTo(Bench(1)));
}

TEST_F(BagsTest, ALessonThatCannotBeFinishedLeavesAWayOn) {
    // The beginner either cannot pay 500 or finds no open slot to place a bag in. The others have
    // no merge to make: the two bags are already at the top level, differ in level, or there is
    // just one. In all five cases the lesson must stay away and the continue button must work.
    struct Case {
        const char *key, *value;
        std::string record;
    };
    const std::string beginner = Veteran("", "") + R"(, "addBagButtonClicked": false, "firstBagPlaced": false,
        "totalCollectable": 0)";
    const std::string unmerged = R"(, "bagsMerged": false)";
    for (const Case& c : {Case{"add_bag_button_prices", R"("500")", beginner},
                          Case{"plinko_bag_placement_area_unlock_levels", R"("99")", beginner},
                          Case{"plinko_bag_max_level", "0", Veteran("", "0, 0") + unmerged},
                          Case{"plinko_bag_max_level", "7", Veteran("", "0, 1") + unmerged},
                          Case{"plinko_min_earning_amount", "-5", Veteran("", "0") + unmerged}}) {
        SCOPED_TRACE(c.key);
        config[c.key] = c.value;
        LaunchToBags(c.record);
        EXPECT_EQ(Lesson(), "");
        EXPECT_TRUE(ContinueEndsLevel());
        // Brings the default back, so that the next case changes one setting only.
        config.erase(c.key);
    }
}

} // namespace
