/*
 * Taps the upgrade buttons on the start panel and checks what each one then offers for money,
 * tokens or a video, together with the stored record and the reported events. A test fills the
 * configuration first where it needs one, then launches the game with a record of its own. It
 * finds a button through ButtonOf and reads it through Offer, so that a whole state is compared as
 * one line of text.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "support/game_test.h"
#include "ui/side_panels/upgrade_button_controller.h"
#include "ui/start_panel.h"
#include "workshop/meters/screw_driver_button_slider_controller.h"
#include "workshop/meters/slider_controller.h"

namespace {

using enum UpgradeName;

class UpgradeButtonTest : public GameTest {
protected:
    // The fields are the inside of a JSON object, without braces. They must not be empty, since a
    // comma already stands before them.
    void LaunchWith(const std::string& fields) { Launch(R"("level": 2, )" + fields); }

    // Searches the whole scene at each call. The reference is to the scene's own button and lasts
    // no longer than that does. An upgrade without a button throws, which ends the test.
    static UpgradeButtonController& ButtonOf(UpgradeName upgrade) {
        for (const auto& button : Scene::Root().GetAllInChildren<UpgradeButtonController>()) {
            if (button->upgradeVar->upgradeName == upgrade) return *button;
        }
        throw std::runtime_error{"The upgrade has no button"};
    }

    // All that the button says and offers, as one line.
    static std::string Offer(UpgradeName upgrade) {
        // The price is listed whenever its text is live, but "money" only if the button can be
        // pressed. So "LEVEL 2 for 30, 2 tokens" is a price that the bank cannot pay.
        const UpgradeButtonController& button = ButtonOf(upgrade);
        std::string offer = button.buttonLevelText->text;
        if (button.buttonPriceText->IsLive()) offer += " for " + button.buttonPriceText->text;
        if (button.GetObject().Get<Button>()->interactable) offer += ", money";
        if (button.useSkipAdsButton->IsLive()) offer += ", " + button.skipAdsAmountText->text + " tokens";
        if (button.watchRewardedButton->IsLive()) offer += ", video";
        return offer;
    }
};

TEST_F(UpgradeButtonTest, MoneyBuysUntilTheBankIsShortAndThenTokensDo) {
    LaunchWith(R"("totalCollectable": 20)");
    // These 1000 are not in the bank that pays for upgrades: it holds 20, the first purchase takes
    // 20, and 0 is saved.
    Controller().SetCollectable(1000, false);
    EXPECT_EQ(Offer(ScrewdriverPower), "LEVEL 1 for 20, money");
    EXPECT_EQ(Offer(Income), "LEVEL 1 for 20, money");

    Tap(ButtonOf(ScrewdriverPower));
    EXPECT_EQ(Saved().totalCollectable, 0);
    EXPECT_EQ(Saved().screwdriverPowerLevel, 2);
    EXPECT_EQ(analytics.Last("transaction").Text("source"), "screwdriver_power_incremental");
    EXPECT_EQ(Offer(ScrewdriverPower), "LEVEL 2 for 30, 2 tokens");
    EXPECT_EQ(Offer(ScrewdriverRate), "LEVEL 1 for 20, 5 tokens");
    EXPECT_EQ(Offer(Income), "LEVEL 1 for 20, 6 tokens");
    EXPECT_EQ(Offer(ScrewdriverXP), "LEVEL 1 for 20, 1 tokens");

    // A press on a button that money cannot pay neither buys nor starts the level.
    Tap(ButtonOf(Income));
    EXPECT_TRUE(PanelManager::IsPanelActive<StartPanel>());
    // Five purchases lift the income from level 1 to 6 while the bank stays at 0. What is spent is
    // reported as a negative amount, here -6 for the last one.
    for (int i = 0; i < 5; ++i) Tap(*ButtonOf(Income).useSkipAdsButton);
    EXPECT_EQ(Saved().incomeLevel, 6);
    EXPECT_EQ(Saved().totalCollectable, 0);
    EXPECT_EQ(analytics.Last("transaction").Int("amount"), -6);
}

TEST_F(UpgradeButtonTest, FourthOfferOfOneButtonIsAVideoThatPaysUnlessSkipped) {
    config["show_incremental_rewarded_fields"] = "true";
    LaunchAtLevel(2);
    UpgradeButtonController& button = ButtonOf(ScrewdriverRate);
    // Three purchases with tokens lead from level 1 to 4 and make the next offer a video. The
    // count belongs to the one button, as Income still asks for tokens.
    for (int i = 0; i < 3; ++i) Tap(*button.useSkipAdsButton);
    ASSERT_TRUE(Offer(ScrewdriverRate).ends_with(", video"));
    EXPECT_TRUE(Offer(Income).ends_with(" tokens"));

    ads.available = false;
    Tap(*button.watchRewardedButton);
    // Found while it is on show, and held so that its end can be seen: it must be nearly opaque
    // after 0.75 seconds and gone a second later.
    const Ref<Object> message = Scene::Root().Find("No Video Message");
    RunFor(0.75f);
    EXPECT_GT(message->GetInChildren<Text>()->color.a, 0.9f);
    RunFor(1);
    EXPECT_FALSE(message);

    ads.available = true;
    // The skipped video has to come first. Level 4 is expected at the start of both rounds, so the
    // second round proves that skipping paid nothing, and only the finished video leads to 5.
    for (const RewardedResult result : {RewardedResult::Skipped, RewardedResult::Finished}) {
        EXPECT_EQ(Record().screwdriverRateLevel, 4);
        Tap(*button.watchRewardedButton);
        ads.Finish(result);
        Step();
    }
    EXPECT_EQ(Saved().screwdriverRateLevel, 5);
    EXPECT_EQ(ads.requests.back().item, "ScrewdriverRate");
}

TEST_F(UpgradeButtonTest, PricesGoOnPastTheirList) {
    LaunchAtLevel(2);
    UpgradeButtonController& button = ButtonOf(Income);
    for (const auto& [level, price] : std::map<int, float>{{1, 20}, {17, 260}, {18, 300}, {19, 320}}) {
        EXPECT_EQ(button.CalculateCurrentPrice(level), price) << level;
    }

    // A list of one price gives 7 for level 1 without an error. Level 5 lies past its end and
    // still costs 7, and an empty list gives 10. The last two bring the count of error events to
    // 2.
    button.upgradeVar->SetRemotePrices({7});
    EXPECT_EQ(button.CalculateCurrentPrice(1), 7);
    EXPECT_EQ(analytics.Count("custom_error_event"), 0);
    EXPECT_EQ(button.CalculateCurrentPrice(5), 7);
    button.upgradeVar->SetRemotePrices({});
    EXPECT_EQ(button.CalculateCurrentPrice(1), 10);
    EXPECT_EQ(analytics.Count("custom_error_event"), 2);
}

TEST_F(UpgradeButtonTest, CappedUpgradeSaysMaxAndSellsNothing) {
    // A level equal to the limit still sells once: Income starts at 2 with a limit of 2, offers a
    // purchase, and says MAX only after it. A limit of -1 does not stop the power upgrade at level
    // 18.
    config["income_max_upgrade_level"] = "2";
    config["screwdriver_power_max_upgrade_level"] = "-1";
    // One point short of the ninth screwdriver.
    LaunchWith(
        R"("totalCollectable": 9000, "incomeLevel": 2, "screwdriverPowerLevel": 18, "startScrewXp": 4574)");
    EXPECT_EQ(Offer(ScrewdriverPower), "LEVEL 18 for 300, money");

    for (const UpgradeName upgrade : {Income, ScrewdriverXP}) {
        EXPECT_TRUE(Offer(upgrade).ends_with(", money"));
        Tap(ButtonOf(upgrade));
        EXPECT_EQ(Offer(upgrade), "MAX");
        // Taken after the purchase, so that the second tap is shown to cost nothing.
        const float money = Record().totalCollectable;
        Tap(ButtonOf(upgrade));
        EXPECT_EQ(Record().totalCollectable, money);
    }
}

TEST_F(UpgradeButtonTest, NoExperienceIsSoldForTheLastScrewdriverOfAShortList) {
    // The inner quotes are part of the value. The entries add up to 30, and the record below holds
    // 29, one less.
    config["screwdriver_xp_values"] = R"("0,10,20")";
    LaunchWith(R"("totalCollectable": 100, "startScrewXp": 29)");
    Tap(ButtonOf(ScrewdriverXP));
    EXPECT_EQ(Offer(ScrewdriverXP), "MAX");
}

TEST_F(UpgradeButtonTest, ExperienceUpgradeFillsBothMeters) {
    LaunchWith(R"("startScrewXp": 4)");
    // The purchase adds one point, from 4 to 5, and both meters must then show the same fill.
    Tap(*ButtonOf(ScrewdriverXP).useSkipAdsButton);
    RunFor(0.5f);
    EXPECT_EQ(Saved().startScrewXp, 5);
    EXPECT_FLOAT_EQ(ScrewDriverButtonSliderController::instance->fillArea->fillAmount, 0.2f);
    EXPECT_FLOAT_EQ(SliderController::instance->fillArea->fillAmount, 0.2f);
}

TEST_F(UpgradeButtonTest, TutorialHasNoButtonsButBothMeters) {
    Launch();
    // The button is in the scene but not live. Were it absent, ButtonOf would throw instead.
    EXPECT_FALSE(ButtonOf(Income).IsLive());
    EXPECT_TRUE(ScrewDriverButtonSliderController::instance);
    EXPECT_TRUE(SliderController::instance);
}

} // namespace
