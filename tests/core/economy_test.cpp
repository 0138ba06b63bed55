/*
 * Checks the figures for experience, stats, money and gloves by launching the game with chosen
 * tuning and a chosen record. Tuning goes into `config` before the launch, and the text given to
 * Launch lists fields of the saved record. After the step under test, results are read from the
 * game controller, the live and the saved record, and the analytics events.
 */
#include <gmock/gmock.h>

#include "core/item_variable_manager.h"
#include "services/event_controller.h"
#include "support/game_test.h"

namespace {

using EconomyTest = GameTest;

TEST_F(EconomyTest, ExperienceClimbsTheStagesAndStopsAtTheLastThatThereIs) {
    struct Case {
        const char* needs;
        float start, gained;
        int index;
        float withinStage;
    };
    const char* usual = R"("0,25,100,250,500,700,900,1000,1100")";
    // Each need is the step from the stage before, not a running total: 200 pays 25 and 100, which
    // makes stage 2 with 75 left over. At the last stage nothing is left over, and a list of
    // twelve still ends at index 8.
    for (const Case& c :
         {Case{usual, 20, 30, 1, 25}, Case{usual, 0, 200, 2, 75}, Case{usual, 0.1f, 24.9f, 1, 0},
          Case{usual, 0, 1e6f, 8, 0}, Case{R"("0,10,20")", 0, 500, 2, 0}, Case{R"("0")", 0, 5, 0, 0},
          Case{R"("0,1,1,1,1,1,1,1,1,1,1,1")", 0, 500, 8, 0}}) {
        SCOPED_TRACE(testing::Message() << c.needs << " + " << c.gained);
        config["screwdriver_xp_values"] = c.needs;
        Launch("\"startScrewXp\": " + std::to_string(c.start));
        Controller().CollectScrew(c.gained, 2, false);
        EXPECT_EQ(Controller().GetCurrentScrewDriverIndex(), c.index);
        EXPECT_NEAR(Controller().GetCurrentScrewDriverLevelXp(), c.withinStage, 1e-3);
        EXPECT_EQ(Saved().sessionScrewXp, Record().sessionScrewXp);
        EXPECT_EQ(Saved().startScrewXp, c.start);
    }
}

TEST_F(EconomyTest, OnlyBoughtExperienceOutlastsTheLevel) {
    config["screwdriver_xp_button_increase_amount"] = "30";
    LaunchAtLevel(2);
    Controller().UpgradeIncremental(UpgradeName::ScrewdriverXP);
    EXPECT_EQ(analytics.Last("upgrade_button_pressed").Int("upgrade_button_level"), 2);
    Controller().CollectScrew(200, 2, false);
    Launch();
    // The 200 gathered from screws are gone after the new launch; had they been kept, this would
    // be 230.
    EXPECT_EQ(Record().sessionScrewXp, 30);
}

TEST_F(EconomyTest, StatsFollowUpgradesGatesAndGunsWithinTheirBounds) {
    config["income_values"] = R"("2")";
    config["scope_additional_ranges"] = R"("1,3")";
    Launch(R"("screwdriverPowerLevel": 15, "screwdriverRateLevel": 2, "incomeLevel": 9)");
    GameController& game = Controller();
    EXPECT_NEAR(game.GetScrewPower(), 1.69f, 1e-4);
    EXPECT_EQ(game.GetIncome(), 2);
    EXPECT_NEAR(game.CalculateShootTime(), 1 / 1.1f, 1e-5);
    // Index 7 lies past a list of two and gets its last entry, as income level 9 does with a list
    // of one.
    EXPECT_EQ(GameController::GetBodyPartValue(MergeItemType::Scope, 7).range, 3);

    game.AdditionalScrewPower(4);
    // The -100 here and the 500 below overshoot, so the results are the bounds themselves, 0.1 and
    // 20.
    game.AdditionalScrewRate(-100);
    game.AdditionalRange(20);
    game.AdditionalFireRate(500);
    game.AdditionalShootingPower(2);
    game.SetMergeFieldStats(10, 0);
    // The four added points are worth 0.05 each on top of 1.69.
    EXPECT_NEAR(game.GetScrewPower(), 1.89f, 1e-4);
    EXPECT_NEAR(game.GetScrewPowerText(), 2.6f, 1e-4);
    EXPECT_EQ(game.GetScrewRate(), 0.1f);
    EXPECT_EQ(game.GetRange(), 26);
    EXPECT_EQ(game.GetFireRate(), 20);
    EXPECT_EQ(game.GetShootingPower(), 3);
}

TEST_F(EconomyTest, TransactionsRoundHalvesToEvenAndTokensNeverRunShort) {
    Launch(R"("totalCollectable": 23.5, "skipAdAmount": 1)");
    Controller().SendTransactionEvent(UpgradeName::Income, 22.5f, TransactionTypes::Money);
    // Both halves go to the even neighbour: 22.5 to 22 and 23.5 to 24. Rounding halves up would
    // give 23 for the first.
    EXPECT_EQ(analytics.Last("transaction").Int("amount"), 22);
    EXPECT_EQ(analytics.Last("transaction").Int("final_amount"), 24);

    bool granted = false;
    Controller().SpendSkipAds(5, "test", [&] { granted = true; });
    EXPECT_TRUE(granted);
    EXPECT_EQ(Record().skipAdAmount, 1);
    EXPECT_EQ(analytics.Last("transaction").Int("amount"), -5);
    EXPECT_EQ(analytics.Last("transaction").Int("final_amount"), -1);
}

TEST_F(EconomyTest, GlovesAreWonInOrderUntilNoneIsLeft) {
    config["glove_popup_shown_stats"] = R"("true")";
    Launch(R"("selectedGloveID": "FromAnotherBuild")");
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("Possible Error No Such Glove Found: FromAnotherBuild"));
    const std::vector<ItemVariable>& gloves = Controller().itemVariableManager->gloves;
    ASSERT_EQ(gloves.size(), 17u);
    EXPECT_EQ(gloves[3].AdditionalScrewPower, 4);
    EXPECT_EQ(gloves[3].AdditionalIncome, 0);

    for (int worn = 0; worn < 17; ++worn) {
        // The level rises by exactly one with each claim, so no glove is skipped or won twice.
        EXPECT_EQ(Controller().GetCurrentGloveStartLevel(), worn);
        Controller().ClaimGloveOffer();
        // Until then the worn glove was still the unknown one.
        if (worn == 0) TakeErrors();
    }
    EXPECT_EQ(Saved().selectedGloveID, gloves.back().GetUniqueItemID());
    EXPECT_EQ(Saved().ownedItems.size(), 17u);
    EXPECT_EQ(analytics.Count("popup_rw_successful"), 16);
}

} // namespace
