/*
 * Drives the screens through their buttons and through reported input, and checks which panel is
 * visible, which is active, and what becomes of time, sound and money. Most tests launch a saved
 * record, open screens by pressing, and compare the panels, the running record and the save.
 * PanelManager's history links them: a screen opened over another must give way to it again with
 * the right time scale and volume. The remaining tests cover what surrounds the panels, such as
 * pictures, cut-outs, the recording cursor and the event system.
 */
#include <gmock/gmock.h>

#include "content/screens/ui_kit.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/game_time.h"
#include "engine/widgets/button.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/text.h"
#include "runner/player_controller.h"
#include "support/game_test.h"
#include "support/screenshot.h"
#include "ui/counters/collectable_counter_controller.h"
#include "ui/counters/skip_ads_counter_controller.h"
#include "ui/destroy_event_system.h"
#include "ui/game_over_panel.h"
#include "ui/game_play_panel.h"
#include "ui/pause_panel.h"
#include "ui/safe_area_fitter.h"
#include "ui/settings_panel.h"
#include "ui/side_panels/recording_panel.h"
#include "ui/side_panels/slider_panel.h"
#include "ui/side_panels/upgrade_panel.h"
#include "ui/start_panel.h"

namespace {

// Fields of a saved record without the braces. Level 2 opens on the start screen with no offer
// over it.
constexpr char PLAIN_LEVEL[] = R"("level": 2)";

class ScreensTest : public GameTest {
protected:
    // Visible is not the same as active: a panel can stay on view beneath another that has taken
    // over. IsOnTop asks for both.
    template <class T>
    static bool IsShown() {
        return Find<T>()->GetObject().IsLive();
    }

    template <class T>
    static bool IsOnTop() {
        return IsShown<T>() && PanelManager::IsPanelActive<T>();
    }

    void Pause() { Tap(*Find<GamePlayPanel>()->pauseButton); }
    void Continue() { Tap(*Find<PausePanel>()->tapToContinue); }
    void CloseSettings() { Tap(*Find<SettingsPanel>()->closeButton); }

    // A step follows each report, so that the loss of focus is handled before its return is
    // reported.
    void LeaveAndReturn() {
        Input::ReportFocus(false);
        Step();
        Input::ReportFocus(true);
        Step();
    }
};

TEST_F(ScreensTest, LevelStartsWhenTheFingerComesDown) {
    Launch(R"("level": 12, "totalCollectable": 1550)");
    const Ref<StartPanel> start = Find<StartPanel>();
    EXPECT_EQ(start->levelText->text, "Level 12");
    // 1550 is shortened to one decimal and rounded up, not cut to 1.5K.
    EXPECT_EQ(start->collectableCounter->amountText->text, "1.6K");
    EXPECT_TRUE(start->skipAdsCounter->infiniteSymbol->IsLive());
    EXPECT_FALSE(start->skipAdsCounter->amountText->IsLive());
    EXPECT_FALSE(start->doubleHandButton->IsLive());

    Launch(PLAIN_LEVEL);
    // The press is not released, so the level has to start on the way down for the checks below to
    // hold.
    Input::ReportPress({540, 900});
    Step();
    EXPECT_TRUE(IsOnTop<GamePlayPanel>());
    EXPECT_FALSE(IsShown<StartPanel>());
    EXPECT_FALSE(IsShown<UpgradePanel>());
    EXPECT_TRUE(IsShown<SliderPanel>());
    EXPECT_EQ(analytics.Count("level_started"), 1);

    // The finger steers during play, so nothing there may catch it. The grid leaves out the top
    // 320 units, where the bar with its buttons is; y grows upwards.
    for (float y = 50; y < Screen::Height() - 320; y += 100) {
        for (float x = 40; x < Screen::WIDTH; x += 100)
            EXPECT_FALSE(EventSystem::TargetAt({x, y})) << x << ' ' << y;
    }
}

TEST_F(ScreensTest, HistoryReturnsThroughTheScreensInReverse) {
    Launch(PLAIN_LEVEL);
    Tap(*Find<StartPanel>()->settingsButton);
    EXPECT_FALSE(IsShown<UpgradePanel>());
    CloseSettings();
    EXPECT_TRUE(IsOnTop<StartPanel>());
    EXPECT_TRUE(IsShown<UpgradePanel>());

    StartLevel();
    Pause();
    EXPECT_EQ(AudioDevice::ListenerVolume(), 0);
    Tap(*Find<PausePanel>()->settingsButton);
    EXPECT_TRUE(IsOnTop<SettingsPanel>());
    EXPECT_EQ(Time::Scale(), 0);
    // Pausing silences the game, but the settings give the sound back while time stays stopped.
    // Returning to the pause has to keep time at 0.
    EXPECT_EQ(AudioDevice::ListenerVolume(), 1);
    CloseSettings();
    EXPECT_TRUE(IsOnTop<PausePanel>());
    EXPECT_EQ(Time::Scale(), 0);
    Continue();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(AudioDevice::ListenerVolume(), 1);

    // With nothing left to go back to, the play screen stays.
    PanelManager::ShowLastPanelOnHistory();
    EXPECT_TRUE(IsOnTop<GamePlayPanel>());

    // A panel that is neither pushed nor closed stays visible, and is not returned to.
    PanelManager::ShowPanel<GameOverPanel>(true, true);
    // Both flags are about the panel being replaced, here the game over panel. It therefore
    // remains on view, and going back skips it and reaches the play screen.
    PanelManager::ShowPanel<PausePanel>(false, false);
    PanelManager::ShowLastPanelOnHistory();
    EXPECT_TRUE(IsOnTop<GamePlayPanel>());
    EXPECT_TRUE(IsShown<GameOverPanel>());
    EXPECT_FALSE(IsShown<PausePanel>());
}

TEST_F(ScreensTest, LosingFocusPausesOnlyRunningPlay) {
    Launch(PLAIN_LEVEL);
    LeaveAndReturn();
    EXPECT_TRUE(IsOnTop<StartPanel>());

    StartLevel();
    LeaveAndReturn();
    // A second loss of focus while paused must not put another pause in the history, or the single
    // Continue below would not lead back to play.
    LeaveAndReturn();
    ASSERT_TRUE(IsOnTop<PausePanel>());
    Continue();
    EXPECT_TRUE(IsOnTop<GamePlayPanel>());

    // Play that something else has already stopped is not paused again.
    Time::SetScale(0);
    LeaveAndReturn();
    EXPECT_TRUE(IsOnTop<GamePlayPanel>());
    EXPECT_EQ(SaveStore::Preference(PanelManager::TRACKING_PROMPT_SHOWN_KEY, 0), 0);
}

TEST_F(ScreensTest, GameThatOpensIntoPlaySkipsItsFirstPauseForGood) {
    // The first launch lets one loss of focus pass without a pause. The second launch sets up the
    // same start and does pause, so the skip is remembered beyond the run of the game.
    for (const bool pauses : {false, true}) {
        Launch(PLAIN_LEVEL);
        PanelManager::instance->_startingPanel = Find<GamePlayPanel>();
        StartLevel();
        LeaveAndReturn();
        EXPECT_EQ(IsOnTop<PausePanel>(), pauses);
    }
}

TEST_F(ScreensTest, MoneyIsCreditedWhenItsCoinLandsAndWaitsOutAPause) {
    Launch(R"("level": 2, "totalCollectable": 100)");
    StartLevel();
    const Ref<CollectableCounterController> counter = Find<GamePlayPanel>()->collectableCounter;
    const Vec3 pickup{2, 0, 12};
    Controller().CollectMoneyAndShowSlidingImage(pickup, 5, false);
    const Ref<Object> coin = Scene::Root().Find("Flying Coin");
    EXPECT_TRUE(Near(coin->Position(), Camera::WorldToScreen(pickup)));
    // The second coin starts 0.2 seconds after the first. A flight takes between 0.7 and 0.8
    // seconds, so the second is still in the air when the pause begins.
    RunFor(0.2f);
    Controller().CollectMoneyAndShowSlidingImage(pickup, 20, true);

    RunFor(0.5f);
    EXPECT_TRUE(Near(coin->Position(), counter->target->Position(), 20));
    EXPECT_EQ(counter->amountText->text, "100");
    RunFor(0.1f);
    // The reference turns empty once the coin is destroyed, which happens as it lands.
    EXPECT_FALSE(coin);
    EXPECT_EQ(counter->amountText->text, "105");

    Pause();
    // Longer than the rest of the second coin's flight, so it would have been credited by now if
    // the pause did not hold it.
    RunFor(1);
    EXPECT_EQ(Record().totalCollectable, 100);
    Continue();
    RunFor(0.2f);
    EXPECT_EQ(counter->amountText->text, "125");
    // The coin of 20 was collected as banked and goes into the total, 100 + 20. The 5 stays in the
    // run's own sum, and the counter displays both: 125.
    EXPECT_EQ(Saved().totalCollectable, 120);
    EXPECT_EQ(Saved().runnerSessionCollectable, 5);
}

TEST_F(ScreensTest, RetryAndRestartGiveTheSameLevelWithoutTheRunsMoney) {
    Launch(R"("level": 2, "totalCollectable": 1500)");
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails);
        StartLevel();
        Controller().SetCollectable(300, false);
        // This coin is still flying when the level is left. Neither it nor the 300 may survive.
        Controller().CollectMoneyAndShowSlidingImage({}, 5, false);
        if (fails) {
            // A wall across the track that cannot be shot away, so the run is sure to end there.
            Place(R"({"piece": "wall", "z": 8, "width": 9, "immune": true})");
            ASSERT_TRUE(RunUntil(IsOnTop<GameOverPanel>));
            const Ref<GameOverPanel> screen = Find<GameOverPanel>();
            Tap(*screen->settingsButton);
            CloseSettings();
            EXPECT_EQ(screen->collectableText->text, "1.5K");
            EXPECT_EQ(screen->levelText->text, "Level 2");
            Tap(*screen->tapToRestartButton);
        } else {
            Tap(*Scene::Root().Find("Retry Button"));
        }
        WaitForLevel();
        // Outlasts a coin's flight, so one carried over into the new level would have paid by now.
        RunFor(1);
        EXPECT_TRUE(IsOnTop<StartPanel>());
        EXPECT_EQ(Record().level, 2);
        EXPECT_EQ(Record().GetSessionAndTotalCollectable(), 1500);
    }
}

TEST_F(ScreensTest, SwitchesSurviveARelaunch) {
    Launch(PLAIN_LEVEL);
    StartLevel();
    Pause();
    Tap(*Find<PausePanel>()->settingsButton);
    Tap(*Find<SettingsPanel>()->soundButton);
    Tap(*Find<SettingsPanel>()->vibrationButton);
    Tap(*Find<SettingsPanel>()->privacyButton);
    EXPECT_EQ(analytics.privacyViews, 1);
    CloseSettings();
    Continue();
    // Continue normally restores the volume to 1, and must not do so with the sound switched off.
    EXPECT_EQ(AudioDevice::ListenerVolume(), 0);

    // Launching without a record loads what the run before has saved.
    Launch();
    EXPECT_EQ(AudioDevice::ListenerVolume(), 0);
    Tap(*Find<StartPanel>()->settingsButton);
    const Ref<SettingsPanel> settings = Find<SettingsPanel>();
    EXPECT_TRUE(settings->soundOffImage->IsLive() && settings->vibOffImage->IsLive());
    EXPECT_FALSE(settings->soundOnImage->IsLive() || settings->vibOnImage->IsLive());

    Tap(*settings->soundButton);
    EXPECT_EQ(AudioDevice::ListenerVolume(), 1);
    EXPECT_EQ(settings->soundButton->GetObject().Get<Image>()->sprite, settings->enabledButtonImage);
    EXPECT_EQ(settings->vibrationButton->GetObject().Get<Image>()->sprite, settings->disabledButtonImage);
    EXPECT_TRUE(Saved().soundEnabled);
    EXPECT_FALSE(Saved().vibrationEnabled);
}

TEST_F(ScreensTest, SceneAndGameCanBeLeftFromEveryScreen) {
    // Each way is used twice: the scene is first restarted from that screen, and then the whole
    // game is closed with it open. After the restart, time must run and the volume must follow the
    // saved switch, whatever the screen had set.
    const std::function<void()> ways[] = {
        [] {},
        [this] { StartLevel(); },
        [] { PanelManager::ShowPanel<PausePanel>(true, true); },
        [] { PanelManager::ShowPanel<SettingsPanel>(true, true); },
        [] { Controller().GameOver(); },
        [] { Controller().LevelCompleted(); },
    };
    for (const bool hasSound : {true, false}) {
        for (const auto& openScreen : ways) {
            // The difference of the addresses is the index of the way, which a failure then
            // prints.
            SCOPED_TRACE(&openScreen - ways);
            Launch(std::string{R"("level": 2, "soundEnabled": )"} + (hasSound ? "true" : "false"));
            openScreen();
            Controller().RestartGame();
            WaitForLevel();
            EXPECT_TRUE(IsOnTop<StartPanel>());
            EXPECT_EQ(Time::Scale(), 1);
            EXPECT_EQ(AudioDevice::ListenerVolume(), hasSound ? 1 : 0);

            openScreen();
            Close();
        }
    }
}

TEST_F(ScreensTest, ShootingSwapsTheExperienceMeterForTheDpsPanel) {
    struct Case {
        bool showsDps;
        float best;
        bool isBest;
    };
    // Equalling the best value counts as the best, while 13 stays ahead of 12.34. With the panel
    // switched off, the text is still empty and the label stays hidden, although 12.34 exceeds 0.
    for (const Case& c : {Case{true, 12.34f, true}, Case{true, 13, false}, Case{false, 0, false}}) {
        SCOPED_TRACE(c.best);
        config["show_dps_panel_on_shooting_phase"] = c.showsDps ? "true" : "false";
        Launch(PLAIN_LEVEL);
        StartLevel();
        const Ref<GamePlayPanel> screen = Find<GamePlayPanel>();
        Record().highestDPS = c.best;
        Controller().currentDPS = 12.34f;
        Controller().StartShootingPhase();
        EXPECT_FALSE(IsShown<SliderPanel>());

        // Returning from a pause shows the play screen again, which must not bring the experience
        // meter back with it.
        Pause();
        Continue();
        EXPECT_FALSE(IsShown<SliderPanel>());
        EXPECT_EQ(screen->dpsPanel->IsLive(), c.showsDps);
        EXPECT_EQ(screen->bestDPSText->IsLive(), c.isBest);
        EXPECT_EQ(screen->currentDPSText->text, c.showsDps ? "12.3" : "");
        PlayerController::OnDoubleWeaponSpawned.Raise();
        // Twice 12.34 is 24.68, shown as 24.7. Doubling the displayed 12.3 would give 24.6, so the
        // unrounded value must be used.
        EXPECT_EQ(screen->currentDPSText->text, "24.7");
    }
}

TEST_F(ScreensTest, RecordingCursorFollowsTheFingerOnItsHostsOnly) {
    Launch(PLAIN_LEVEL);
    EXPECT_FALSE(IsShown<RecordingPanel>());
    const Ref<RecordingPanel> cursor = Find<RecordingPanel>();
    const Ref<Object> hand = cursor->imageObject;
    cursor->recordingPanelShownPanels = Panel::gamePlayPanel | Panel::levelCompletedPanel;
    // Run again so that the new set of host panels takes effect.
    cursor->Initialize();
    StartLevel();

    Input::ReportPress({300, 700});
    Step();
    EXPECT_TRUE(hand->IsLive());
    // The picture sits 40 to the right of the finger and 60 below it.
    EXPECT_TRUE(Near(hand->Position(), {340, 640, 0}));
    Input::ReportRelease();
    Step();
    EXPECT_FALSE(hand->IsLive());

    // From here the hand no longer vanishes on release but changes its picture instead.
    cursor->showHandAlways = true;
    Input::ReportPress({500, 700});
    Step();
    EXPECT_EQ(hand->Get<Image>()->sprite, cursor->tapHandImage);
    Input::ReportRelease();
    Step();
    EXPECT_EQ(hand->Get<Image>()->sprite, cursor->handImage);

    // The pause screen is not in the set of hosts, so the cursor goes away there and returns on
    // the two panels that are.
    Pause();
    EXPECT_FALSE(IsShown<RecordingPanel>());
    Continue();
    Controller().LevelCompleted();
    EXPECT_TRUE(IsShown<RecordingPanel>());
}

// A picture is read only when it is first drawn, so nothing else would notice a missing one.
TEST_F(ScreensTest, EveryPictureOfEveryScreenCanBeDrawn) {
    // Booting stops short of the finished level, so the first screenshot draws the loading screen.
    // The second is taken once the level is there.
    Boot(PLAIN_LEVEL);
    Step(2);
    EXPECT_NO_THROW(TakeScreenshot());
    WaitForLevel();
    // Panels that are closed are not drawn. Copying each picture onto the visible start screen
    // gets it drawn without opening its own panel.
    for (const Ref<Image>& image : Scene::Root().Find("Canvas")->GetAllInChildren<Image>()) {
        if (image->sprite) Ui::AddImage(Find<StartPanel>()->GetObject(), "Sample", image->sprite, Vec2{50});
    }
    EXPECT_NO_THROW(TakeScreenshot());
}

TEST_F(ScreensTest, TopBarKeepsClearOfANotch) {
    Boot(PLAIN_LEVEL);
    Screen::FitWindow({1080, 2400});
    // Set before the level is ready, so the bar is laid out with the cut-outs known. They take 80
    // of 2400 at both ends: 80 / 2400 is 0.0333, and 1 - 0.0333 is 0.9667.
    Screen::SetCutouts(80, 80);
    WaitForLevel();
    const Ref<Rect> area =
        Find<StartPanel>()->GetObject().GetInChildren<SafeAreaFitter>()->GetObject().Get<Rect>();
    EXPECT_NEAR(area->AnchorMin().y, 0.0333f, 1e-3f);
    EXPECT_NEAR(area->AnchorMax().y, 0.9667f, 1e-3f);
    // 70 below the top edge lies inside the cut-out, where the press must reach the start area and
    // not a button. At 170 the settings button is found.
    EXPECT_EQ(EventSystem::TargetAt({92, 2400 - 70})->name, "Start Area");
    EXPECT_EQ(EventSystem::TargetAt({92, 2400 - 170})->name, "Settings Button");
}

TEST_F(ScreensTest, SecondEventSystemRemovesItself) {
    Launch();
    const Ref<Object> second = Object::Instantiate([](Object& object) {
        object.Add<DestroyEventSystem>();
        object.Add<EventSystem>();
    });
    // The removal is complete after one step. The reference is then empty, and the first event
    // system is the one left.
    Step();
    EXPECT_FALSE(second);
    EXPECT_THAT(EventSystem::AllLive(), testing::SizeIs(1));
}

} // namespace
