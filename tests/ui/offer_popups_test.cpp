/*
 * Opens the glove, skill gate and gun parts offers the way play does and checks what they grant,
 * charge and report. OfferTest runs the same tests over all three: Open picks the route by type
 * and keeps the popup and its offer event, Grants counts what the player gained, and
 * ExpectBackBeneath checks the screen that was covered. PopupTest holds the shared routes and the
 * tests for when an offer appears and what it displays. Open must come again after StartAfresh,
 * because the popup it keeps belongs to the running game.
 */
#include <gmock/gmock.h>

#include "core/item_variable_manager.h"
#include "engine/scene/game_time.h"
#include "engine/tween/tween_animation.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "runner/gates/gate_controller.h"
#include "support/game_test.h"
#include "ui/popups/additional_gun_parts_popup.h"
#include "ui/popups/glove_popup.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/skill_gate_popup.h"
#include "ui/settings_panel.h"
#include "ui/start_panel.h"
#include "workshop/merge/merge_zone_controller.h"

using testing::ElementsAre;
using testing::FloatEq;
using Names = std::vector<std::string>;

namespace {

class PopupTest : public GameTest {
protected:
    // With these entries gone, the levels at which the two offers appear do not depend on values
    // that the shared fixture may have put there. They have to go before the game is launched.
    PopupTest() {
        config.erase("skill_gate_popup_shown_levels");
        config.erase("additional_gun_parts_popup_shown_levels");
    }

    // Calls the merge stop directly instead of running the level up to it. An offer due at this
    // level is then already the active panel.
    void ReachMergeStop(int level) {
        LaunchAtLevel(level);
        StartLevel();
        Controller().SetMergeZone();
    }

    // The meter starts at 75 of 100, so completing a single level fills it. The offer appears only
    // after the meter has moved, hence the wait.
    void FillGloveMeter() {
        Launch(R"("level": 3, "gloveFillAmount": 75)");
        StartLevel();
        Controller().LevelCompleted();
        ASSERT_TRUE(RunUntil(PanelManager::IsPanelActive<GlovePopup>));
    }

    // The button appears with a delay, and a press before that does nothing.
    void Decline(const OfferPopup& popup) {
        ASSERT_TRUE(RunUntil([&] { return popup.NoThanksButton->IsLive(); }));
        Tap(*popup.NoThanksButton);
    }
};

// The type serves as the popup's id, the source of its token payment, the type in its events and
// the name of the test. The video is the whole request that the ads must receive.
struct Offer {
    std::string type, screenBeneath;
    int price;
    RecordedAds::Request video;
};

// GoogleTest finds this by argument type, and PrintToStringParamName makes the test's name from
// it. The types must therefore differ and hold only letters, digits and underscores.
void PrintTo(const Offer& offer, std::ostream* out) {
    *out << offer.type;
}

// What the three offers do alike.
class OfferTest : public PopupTest, public testing::WithParamInterface<Offer> {
protected:
    void Open() {
        if (GetParam().type == GlovePopup::POPUP_TYPE) FillGloveMeter();
        if (GetParam().type == SkillGatePopup::POPUP_TYPE) LaunchAtLevel(4);
        if (GetParam().type == AdditionalGunPartsPopup::POPUP_TYPE) ReachMergeStop(2);
        popup = PanelManager::GetActivePanel().As<OfferPopup>();
        ASSERT_TRUE(popup);
        // Kept before the events are cleared, so that later presses can be compared with the offer
        // they answer while the lists hold only what the test did.
        offered = analytics.Last("popup_rw_offered");
        analytics.events.clear();
    }

    // Counted in what the player has, once the parts have had time to arrive.
    int Grants() {
        RunFor(0.6f);
        // One glove is owned from the start and is not counted.
        if (popup.As<GlovePopup>()) return static_cast<int>(Saved().ownedItems.size()) - 1;
        // A grant adds 1.4 to the amount. The half guards against a quotient just below a whole
        // number: 1.4 / 1.4 + 0.5 is about 1.5 and gives 1, while an amount of 0 gives 0.
        if (popup.As<SkillGatePopup>()) return ToInt(Saved().skillGateStartAmount / 1.4f + 0.5f);
        return MergeZoneController::instance->PartCount(MergeItemType::Scope);
    }

    void ExpectBackBeneath() {
        EXPECT_FALSE(popup->IsLive());
        EXPECT_EQ(PanelManager::GetActivePanel()->GetObject().name, GetParam().screenBeneath);
        EXPECT_TRUE(PanelManager::GetActivePanel()->IsLive());
    }

    Ref<OfferPopup> popup;
    RecordedEvent offered;
};

INSTANTIATE_TEST_SUITE_P(
    , OfferTest,
    testing::Values(Offer{"glove_popup",
                          "Level Completed Screen",
                          9,
                          {RewardCategory::Cosmetic, PlacementSource::Other, "GloveReward"}},
                    Offer{"skill_gate_start_level_popup",
                          "Start Screen",
                          9,
                          {RewardCategory::Upgrade, PlacementSource::Other, "SkillGateStartLevel"}},
                    Offer{"additional_gun_parts_popup",
                          "Merge Screen",
                          10,
                          {RewardCategory::Booster, PlacementSource::Other, "AdditionalGunPart1"}}),
    testing::PrintToStringParamName());

TEST_P(OfferTest, AVideoGrantsUnlessItIsSkipped) {
    struct Case {
        RewardedResult result;
        bool comesAtOnce;
        Names ending;
    };
    // A failed video grants like a finished one, and only a skipped one leaves the offer open. The
    // grant is reported before the end of the video, whether the outcome comes later or within the
    // press.
    for (const Case& c : {Case{RewardedResult::Finished, false, {"popup_rw_successful", "rw_ad_completed"}},
                          Case{RewardedResult::Finished, true, {"popup_rw_successful", "rw_ad_completed"}},
                          Case{RewardedResult::Failed, false, {"popup_rw_successful", "rw_ad_failed"}},
                          Case{RewardedResult::Skipped, false, {"rw_ad_skipped"}}}) {
        SCOPED_TRACE(c.ending.back() + (c.comesAtOnce ? " at once" : ""));
        StartAfresh();
        Open();
        // Set on each pass, since a value left from the case before would decide the next video
        // too.
        ads.outcomeAtOnce = c.comesAtOnce ? std::optional{c.result} : std::nullopt;
        Tap(*popup->WatchRewardedButton);
        if (!c.comesAtOnce) ads.Finish(c.result);

        Names expected{"popup_rw_clicked", "rw_tapped", "rw_started"};
        expected.insert(expected.end(), c.ending.begin(), c.ending.end());
        EXPECT_EQ(analytics.Names(), expected);
        EXPECT_EQ(ads.requests.back(), GetParam().video);
        if (c.result == RewardedResult::Skipped) {
            EXPECT_EQ(Grants(), 0);
            EXPECT_EQ(PanelManager::GetActivePanel(), Ref<Panel>{popup});
        } else {
            EXPECT_EQ(Grants(), 1);
            ExpectBackBeneath();
        }
    }
}

TEST_P(OfferTest, WithoutAVideoItSaysSoAndTokensStillPay) {
    Open();
    ads.available = false;
    Tap(*popup->WatchRewardedButton);
    EXPECT_TRUE(popup->GetObject().Find("No Video Message"));
    EXPECT_EQ(Grants(), 0);
    // The same key ties the press to the offer that was made.
    EXPECT_EQ(analytics.Last("popup_rw_clicked").Text("event_key"), offered.Text("event_key"));

    Tap(*popup->SkipAdsButton);
    // The press without a video and the press for tokens each count as a click, but only the
    // second is followed by a payment and a success.
    EXPECT_THAT(analytics.Names(), ElementsAre("popup_rw_clicked", "rw_tapped", "ad_is_not_ready",
                                               "popup_rw_clicked", "transaction", "popup_rw_successful"));
    EXPECT_EQ(analytics.Last("transaction").Text("source"), GetParam().type);
    EXPECT_EQ(analytics.Last("transaction").Int("amount"), -GetParam().price);
    EXPECT_EQ(popup->SkipAdsText->text, std::to_string(GetParam().price));
    EXPECT_EQ(Grants(), 1);
    ExpectBackBeneath();
}

TEST_P(OfferTest, ItTakesEveryPressAndCanBeDeclinedAfterTwoRealSeconds) {
    Open();
    // Stops game time, so the button can appear only if its two seconds are counted in real time:
    // not after 1.5, but after 0.5 more.
    Time::SetScale(0);
    // None of these presses may reach the screen beneath, nor may the early one on the no-thanks
    // button count. The single rejected event below proves both.
    for (Vec2 point : {Vec2{92, 1828}, Vec2{540, 1300}, Vec2{130, 60}, Vec2{900, 60}}) Tap(point);
    Tap(*popup->NoThanksButton);
    RunFor(1.5f);
    EXPECT_FALSE(popup->NoThanksButton->IsLive());
    RunFor(0.5f);
    Tap(*popup->NoThanksButton);
    // Game time has to run again before Grants gives the parts time to arrive.
    Time::SetScale(1);

    EXPECT_THAT(analytics.Names(), ElementsAre("popup_rw_rejected"));
    EXPECT_EQ(offered.Text("popup_type"), GetParam().type);
    EXPECT_EQ(analytics.Last("popup_rw_rejected").Text("popup_type"), GetParam().type);
    EXPECT_EQ(Grants(), 0);
    ExpectBackBeneath();
}

TEST_P(OfferTest, AnOutcomeAfterItHasClosedGrantsAtMostOnceAndLeavesTheHistoryAlone) {
    for (bool paysWithTokens : {true, false}) {
        SCOPED_TRACE(paysWithTokens);
        StartAfresh();
        Open();
        Tap(*popup->WatchRewardedButton);
        // Either way the popup closes while its video is still running. After tokens, the late
        // outcome must add nothing to the one grant; after a refusal, it must still give the
        // reward. So one grant is expected in both cases.
        paysWithTokens ? Tap(*popup->SkipAdsButton) : Decline(*popup);
        // Covers the screen beneath, so that a late outcome which went back in the history would
        // be noticed by closing the settings.
        PanelManager::ShowPanel<SettingsPanel>(true, true);
        ads.Finish();

        ASSERT_TRUE(PanelManager::IsPanelActive<SettingsPanel>());
        Tap(*Find<SettingsPanel>()->closeButton);
        EXPECT_EQ(Grants(), 1);
        ExpectBackBeneath();
    }
}

TEST_F(PopupTest, ShownLevelsGoOnWithTheSpacingOfTheLastTwo) {
    using Levels = std::vector<int>;
    struct Case {
        Levels list, shownAt;
    };
    Launch();
    // The gap between the last two entries repeats after the list: {1, 2, 5} goes on with 8 and
    // 11. A gap of zero or less, as in {3, 3} or {9, 5}, adds nothing. In {-4, -1} the gap of 3
    // would reach 2 and 5, but a list that ends below zero shows nothing.
    for (const Case& c : {Case{{}, {}}, Case{{4}, {4}}, Case{{3, 3}, {3}}, Case{{4, 6}, {4, 6, 8, 10, 12}},
                          Case{{1, 2, 5}, {1, 2, 5, 8, 11}}, Case{{9, 10}, {9, 10, 11, 12}},
                          Case{{9, 5}, {5, 9}}, Case{{-4, -1}, {}}}) {
        Levels shownAt;
        // The record's own level is the loop counter, because IsPopupShown takes the level from
        // there.
        for (Record().level = 1; Record().level <= 12; ++Record().level) {
            if (PopupManager::instance->IsPopupShown(c.list)) shownAt.push_back(Record().level);
        }
        EXPECT_EQ(shownAt, c.shownAt) << testing::PrintToString(c.list);
    }
}

TEST_F(PopupTest, PartsAreOfferedAtTheirLevelsBelowTheMaximum) {
    for (const auto& [level, isOffered] : {std::pair{3, false}, {17, true}, {23, false}}) {
        ReachMergeStop(level);
        EXPECT_EQ(PanelManager::IsPanelActive<AdditionalGunPartsPopup>(), isOffered) << level;
    }
    // The count spans all three launches, so a merge stop without an offer must not report one
    // either.
    EXPECT_EQ(analytics.Count("popup_rw_offered"), 1);
}

TEST_F(PopupTest, TheSkillOfferComesOncePerAttemptUntilItIsTaken) {
    const auto restart = [this] {
        Controller().RestartGame();
        WaitForLevel();
    };
    LaunchAtLevel(6);
    EXPECT_TRUE(Find<StartPanel>()->IsLive());
    Decline(*Find<SkillGatePopup>());
    // Coming back to the start screen from the settings is still the same attempt and must not
    // bring the offer again, whereas the restart below does.
    Tap(*Find<StartPanel>()->settingsButton);
    Tap(*Find<SettingsPanel>()->closeButton);
    EXPECT_TRUE(PanelManager::IsPanelActive<StartPanel>());

    Controller().SaveData();
    restart();
    ASSERT_TRUE(PanelManager::IsPanelActive<SkillGatePopup>());
    Tap(*Find<SkillGatePopup>()->SkipAdsButton);
    EXPECT_EQ(Saved().skillGatePopupShownCount, 2);
    restart();
    EXPECT_TRUE(PanelManager::IsPanelActive<StartPanel>());

    // Level 7 is not among the levels of the offer. At level 8 the amount of 5 already fills the
    // five stars, so there is nothing left to sell.
    for (const char* record : {R"("level": 7)", R"("level": 8, "skillGateStartAmount": 5)"}) {
        Launch(record);
        EXPECT_TRUE(PanelManager::IsPanelActive<StartPanel>()) << record;
    }
}

TEST_F(PopupTest, TheSkillOfferShowsItsStarsAndFillsTheGatesOfThisRun) {
    const auto fills = [](const SkillGatePopup::StarRow& stars) {
        std::vector<float> amounts;
        for (Ref<Image> star : stars) amounts.push_back(star->fillAmount);
        return amounts;
    };
    Launch(R"("level": 4, "skillGateStartAmount": 1.4)");
    // The gate is placed before the purchase, so its amount can rise from 2 to 3 only if the
    // purchase reaches gates that already stand in the level.
    const Ref<GateController> gate =
        Place(R"({"piece": "skill_gate", "buff": "ice", "z": 200})")->GetInChildren<GateController>();
    const SkillGatePopup& popup = *Find<SkillGatePopup>();
    EXPECT_THAT(fills(popup.oldGateStars), ElementsAre(1, FloatEq(0.4f), 0, 0, 0));
    // The grant of 1.4 doubles the amount to 2.8: two full stars and 0.8 of the third. The
    // fractions are what is left after subtracting, hence the float comparison.
    EXPECT_THAT(fills(popup.newGateStars), ElementsAre(1, 1, FloatEq(0.8f), 0, 0));
    EXPECT_EQ(gate->GetBuffAmount(), 2);
    Tap(*popup.SkipAdsButton);
    EXPECT_EQ(gate->GetBuffAmount(), 3);
}

TEST_F(PopupTest, TheGloveOfferShowsTheFlaggedStats) {
    struct Case {
        std::string flags;
        std::vector<std::pair<int, float>> rowsAndHeights;
    };
    for (const Case& c :
         {Case{"true,true,true", {{0, 20}, {1, -65}, {2, -150}}},
          Case{"true,false,true", {{0, -20}, {2, -120}}}, Case{"false", {}}, Case{"true", {{0, -80}}}}) {
        SCOPED_TRACE(c.flags);
        // The quotes belong to the value and make the comma-separated flags one string, unlike the
        // bare numbers and truth values of other entries.
        config["glove_popup_shown_stats"] = '"' + c.flags + '"';
        StartAfresh();
        FillGloveMeter();
        std::vector<std::pair<int, float>> shown;
        for (int i = 0; i < 3; ++i) {
            const Object& row = *Find<GlovePopup>()->gloveStats[i];
            if (row.IsActive()) shown.emplace_back(i, row.LocalPosition().y);
        }
        EXPECT_EQ(shown, c.rowsAndHeights);
    }
    const GlovePopup& popup = *Find<GlovePopup>();
    EXPECT_EQ(popup.screwPowerCurrentText->text, "1 -->");
    EXPECT_EQ(popup.screwPowerIncreaseText->text, "2");
    EXPECT_EQ(popup.itemImage->sprite, Controller().itemVariableManager->gloves[1].ItemImage);
}

TEST_F(PopupTest, ThePlainPopupStartsOverEachTimeItIsShown) {
    Launch();
    const Ref<Object> object = Object::Instantiate([](Object& root) {
        root.SetActive(false);
        root.Add<TweenAnimation>([](Component& animation) { return animation.Animate().Scale(2).Over(1); },
                                 false);
        root.Add<Popup>().NoThanksButton = root.AddChild("No Thanks").Add<Button>();
    });
    Popup& popup = *object->Get<Popup>();
    popup.Show();
    RunFor(1.5f);
    EXPECT_EQ(object->LocalScale().x, 2);
    popup.Hide();
    popup.Show();
    // A wait carried over from the first showing would have reached 3 seconds here. Counted anew,
    // it ends between 1.5 and 2.1.
    RunFor(1.5f);
    EXPECT_FALSE(popup.NoThanksButton->IsLive());
    RunFor(0.6f);
    EXPECT_TRUE(popup.NoThanksButton->IsLive());
}

} // namespace
