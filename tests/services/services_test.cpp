/*
 * Checks how rewarded videos, analytics events, sounds and vibrations behave in a running game,
 * judged by what the recorders for ads, analytics, audio and haptics noted. A test launches the
 * game, clears a recorder where earlier entries would get in the way, calls the service and
 * compares the notes. Values in `config` have to be set before Launch, because launching is what
 * reads them. The recorders belong to the fixture and not to the game, so their notes and switches
 * carry over a restart of the scene or a second launch.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "engine/scene/game_time.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "services/audio_manager.h"
#include "services/event_controller.h"
#include "services/tessik.h"
#include "support/game_test.h"

using TessikSDK::Tessik;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::Pointwise;
using Answer = AdController::Answer;

class VideoTest : public GameTest {
protected:
    // Drops earlier analytics first, so `Names()` lists only what the latest request caused. The
    // callbacks append to `actions` instead of setting it, so one that runs twice shows up as
    // "successsuccess".
    Answer Request() {
        analytics.events.clear();
        return AdController::instance->ShowRewarded(
            0, RewardCategory::Booster, PlacementSource::Other, AdController::RewardTypes::AdditionalGunPart3,
            Controller(), [this] { actions += "success"; }, [this] { actions += "failure"; });
    }

    std::string actions;
};

TEST_F(VideoTest, EachOutcomeRunsItsActionOnceWhetherItComesLateOrAtOnce) {
    struct Case {
        RewardedResult result;
        const char *action, *event;
    };
    // A video that failed still runs the success action; of these results only a skipped one runs
    // the failure action.
    const Case cases[] = {{RewardedResult::Finished, "success", "rw_ad_completed"},
                          {RewardedResult::Skipped, "failure", "rw_ad_skipped"},
                          {RewardedResult::Failed, "success", "rw_ad_failed"}};
    Launch();
    for (const bool atOnce : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.event << ", at once: " << atOnce);
            // On the first pass the result comes with Finish below, so `actions` is still empty
            // after the request. On the second pass ShowRewarded reports the result before it
            // returns, and Finish below is then a surplus report that must neither run an action
            // nor send an event again.
            if (atOnce) ads.outcomeAtOnce = c.result;
            EXPECT_EQ(Request(), Answer::Accepted);
            EXPECT_EQ(actions, atOnce ? c.action : "");
            ads.Finish(c.result);
            EXPECT_EQ(std::exchange(actions, {}), c.action);
            EXPECT_THAT(analytics.Names(), ElementsAre("rw_tapped", "rw_started", c.event));
            EXPECT_EQ(analytics.Last(c.event).Text("rw_type"), "AdditionalGunPart3");
        }
    }
    EXPECT_EQ(ads.requests.back(),
              (RecordedAds::Request{RewardCategory::Booster, PlacementSource::Other, "AdditionalGunPart3"}));
}

TEST_F(VideoTest, SecondRequestDuringAVideoIsIgnored) {
    Launch();
    Request();
    EXPECT_EQ(Request(), Answer::Busy);
    // The second request cleared the events of the first, so an empty list means that a busy
    // request sends nothing, not even "rw_tapped".
    EXPECT_THAT(analytics.Names(), ElementsAre());
    EXPECT_EQ(ads.requests.size(), 1u);
}

TEST_F(VideoTest, WithNoVideoNeitherActionRunsAndALaterRequestWorks) {
    Launch();
    ASSERT_TRUE(PanelManager::GetActivePanel() && Controller().noAdsObject) << "The player cannot be told";
    ads.available = false;
    EXPECT_EQ(Request(), Answer::NoVideo);
    EXPECT_EQ(actions, "");
    // The tap is sent although no video can follow; "rw_started" is not.
    EXPECT_THAT(analytics.Names(), ElementsAre("rw_tapped", "ad_is_not_ready"));
    EXPECT_EQ(analytics.Last("ad_is_not_ready").Text("rw_source"), "Other");

    ads.available = true;
    EXPECT_EQ(Request(), Answer::Accepted);
}

TEST_F(VideoTest, PassingVideosGrantsEveryRequestAtOnce) {
    config["pass_rewarded_videos"] = "true";
    Launch();
    Request();
    Request();
    EXPECT_EQ(actions, "successsuccess");
    // These are the events of the second request alone. "rw_started" is absent because the ad
    // service is never asked for a video.
    EXPECT_THAT(analytics.Names(), ElementsAre("rw_tapped", "rw_ad_completed"));
    EXPECT_TRUE(ads.requests.empty());
}

TEST_F(VideoTest, ResultThatOutlastsTheSceneRunsNothingButFreesTheController) {
    Launch();
    Request();
    Controller().RestartGame();
    WaitForLevel();
    // The video was requested in the scene that has since been replaced. Its callbacks must not
    // run in the new one, but the event is still sent, and the controller must stop being busy or
    // the next request would be refused.
    ads.Finish();
    EXPECT_EQ(actions, "");
    EXPECT_EQ(analytics.Count("rw_ad_completed"), 1);
    EXPECT_EQ(Request(), Answer::Accepted);
    // The ad service is started once per launch, not again when the scene is loaded anew.
    EXPECT_EQ(ads.starts, 1);
}

using AnalyticsTest = GameTest;

TEST_F(AnalyticsTest, EventsCarryTheLevelAndTheirParametersInOrder) {
    LaunchAtLevel(5);
    analytics.events.clear();
    EventController::SendLevelFailedEvent(5);
    // The time is cut to whole seconds but stays a real number, so 12.9 is expected as 12.0, while
    // the damage figure keeps its fraction.
    EventController::SendMergeZoneEvent(12.9f, 2.5f);
    EventController::UpgradeButtonPresses("income", 3);
    EventController::LevelEndFinished(4, 7.5f);
    // The source is the second argument here but the last parameter of the event. Negative amounts
    // go through unchanged.
    EventController::SendTransactionEvent(TransactionTypes::SkipAds, "glove_popup", -2, -1);

    const AnalyticsEvent expected[] = {
        {"level_failed", 5, {{"level_name", "Level 5"}}},
        {"merge_duration", 5, {{"merge_zone_time_spend_in_seconds", 12.0}, {"merge_zone_final_dps", 2.5}}},
        {"upgrade_button_pressed", 5, {{"upgrade_button_type", "income"}, {"upgrade_button_level", 3}}},
        {"level_end_finished", 5, {{"level_end_obstacle_index", 4}, {"level_end_obstacle_health", 7.5}}},
        {"transaction",
         5,
         {{"type", "SkipAds"}, {"amount", -2}, {"final_amount", -1}, {"source", "glove_popup"}}}};
    for (const AnalyticsEvent& event : expected) {
        EXPECT_EQ(analytics.Last(event.name).level, event.level);
        EXPECT_EQ(analytics.Last(event.name).params, event.params);
    }
}

TEST_F(AnalyticsTest, OfferKeyGoesWithTheFirstAnswerOnly) {
    Launch();
    std::set<std::string> keys;
    for (const auto answer :
         {EventController::SendPopupOfferClickedEvent, EventController::SendPopupOfferSuccessfulEvent,
          EventController::SendPopupOfferRejectedEvent}) {
        // Each round makes a new offer with a key of ten letters that no earlier round had. The
        // first answer carries that key and uses it up; a repeated answer still has the parameter,
        // but empty. Text would throw if the parameter were left out.
        EventController::SendPopupOfferOfferedEvent("glove_popup");
        const std::string key = analytics.Last("popup_rw_offered").Text("event_key");
        EXPECT_THAT(key, testing::MatchesRegex("[A-Za-z]{10}"));
        EXPECT_TRUE(keys.insert(key).second);
        answer("glove_popup");
        EXPECT_EQ(analytics.events.back().Text("event_key"), key);
        answer("glove_popup");
        EXPECT_EQ(analytics.events.back().Text("event_key"), "");
    }
}

TEST_F(AnalyticsTest, OnlyLevelEventsNeedTheServiceToHaveStarted) {
    Launch();
    analytics.events.clear();
    analytics.started = false;
    EventController::SendLevelCompletedEvent(1);
    EventController::LevelEndStarted();
    // The level event is dropped with an error, which has to be taken here, or the fixture's
    // destructor would fail the test. The line break comes from the fixture, which adds one to
    // each logged line.
    EXPECT_EQ(TakeErrors(), "Level Completed Event Error: Nimbral is not initialized \n");
    EXPECT_THAT(analytics.Names(), ElementsAre("level_end_started"));
}

class SoundTest : public GameTest {
protected:
    SoundTest() { Launch(); }

    static AudioManager& Manager() { return *AudioManager::instance; }
    // Counts the children of the manager's object, one for each sound source.
    static int PoolSize() { return Manager().GetObject().ChildCount(); }

    // Adds a sound whose pitch climbs by 0.1 with each quick replay, up to 1.25. The clip is given
    // the id as its name because the audio recorder looks playbacks up by clip name.
    static void AddRisingSound(const std::string& id) {
        Manager().pitchingSounds.push_back({{.id = id, .clip = {id, 0.1f, {}}}, 1, 1.25f, 0, 0.1f});
    }

    void ExpectPitches(const std::string& id, const std::vector<float>& pitches) {
        EXPECT_THAT(audio.Pitches(id), Pointwise(FloatNear(1e-4f), pitches));
    }
};

TEST_F(SoundTest, EverySoundPlaysAndIsAudibleWithoutClicksOrClipping) {
    for (const char* id : {"BallDropSound", "ButtonSound",   "CoinDestroySound",
                           "CreateItem",    "EndGameHit",    "EnterPipeSound",
                           "IceSound",      "LevelComplete", "Merge",
                           "NegativeGate",  "PositiveGate",  "PlinkoContinueButtonSound",
                           "Screw",         "Shoot",         "WeaponDrop",
                           "ButtonClick",   "Bop",           "Chip",
                           "CoinShower",    "Crash",         "Crumble",
                           "Defeat",        "IntoTheBox",    "LevelUp",
                           "PickUp",        "Pop",           "Till",
                           "Topple"}) {
        SCOPED_TRACE(id);
        Manager().Play(id);
        ASSERT_EQ(audio.Count(id), 1);
        // The count of one, asserted above, means that this last playback is the sound just asked
        // for.
        const Playback& playback = audio.played.back();
        const AudioClip::Samples& samples = playback.clip.GetSamples();
        EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) <= 1; }));
        // Loudness is the highest sample times the playback volume, so a clip that is fine in
        // itself still fails if it is played too quietly.
        EXPECT_GT(std::ranges::max(samples) * playback.volume, 0.05f);
        // A clip that starts or ends away from zero makes the speaker jump, which is heard as a
        // click.
        EXPECT_NEAR(samples.front(), 0, 0.01f);
        EXPECT_NEAR(samples.back(), 0, 0.01f);
    }
}

TEST_F(SoundTest, QuickReplaysRiseInPitchUntilAPauseInGameTime) {
    AddRisingSound("a");
    // Plays at 1.1, 1.2 and then 1.25, where the cap cuts off 1.3. Gaps of 0.9 seconds are too
    // short to reset the pitch.
    for (int i = 0; i < 3; ++i) {
        Manager().Play("a");
        RunFor(0.9f);
    }
    // With the scale at 0 these two real seconds add no game time, so the next play is still a
    // quick replay and stays at 1.25. The 1.1 seconds of game time after it are long enough to
    // bring the pitch back to 1.1.
    Time::SetScale(0);
    RunFor(2);
    Manager().Play("a");
    Time::SetScale(1);
    RunFor(1.1f);
    Manager().Play("a");
    ExpectPitches("a", {1.1f, 1.2f, 1.25f, 1.25f, 1.1f});
}

TEST_F(SoundTest, SoundThatAnotherInterruptsKeepsItsRaisedPitch) {
    AddRisingSound("a");
    AddRisingSound("b");
    Manager().Play("a");
    Manager().Play("b");
    // The pause is long enough for a reset, but it only affects the sound played last. So "b"
    // starts over at 1.1, while "a", which "b" interrupted, goes on to 1.2.
    RunFor(2);
    Manager().Play("a");
    Manager().Play("b");
    ExpectPitches("a", {1.1f, 1.2f});
    ExpectPitches("b", {1.1f, 1.1f});
}

TEST_F(SoundTest, MusicKeepsOneSourceForGoodAndThePoolGrowsOnlyWhenAllAreBusy) {
    Controller().RestartGame();
    WaitForLevel();
    // The music must neither start again with the new scene nor be started a second time within
    // these 40 seconds.
    RunFor(40);
    EXPECT_EQ(audio.Count("Music"), 1);

    // No step runs between the shots, so they all sound together: four shots and the music fill
    // five sources, and a fifth shot needs a sixth. A second later the shots are over, and five
    // new ones fit into the sources that exist.
    for (int i = 0; i < 4; ++i) Manager().Play("Shoot");
    EXPECT_EQ(PoolSize(), 5);
    Manager().Play("Shoot");
    EXPECT_EQ(PoolSize(), 6);
    RunFor(1);
    for (int i = 0; i < 5; ++i) Manager().Play("Shoot");
    EXPECT_EQ(PoolSize(), 6);
}

TEST_F(SoundTest, UnknownAmbiguousOrSwitchedOffSoundsPlayNothing) {
    audio.played.clear();
    // Ids are case sensitive, so "shoot" does not find "Shoot".
    Manager().Play("shoot");
    EXPECT_THAT(TakeErrors(), HasSubstr("no Sound Info with the given id: shoot"));
    // Now two sounds have the id "Shoot", and neither is played.
    AddRisingSound("Shoot");
    Manager().Play("Shoot");
    Manager().IsSoundEffectsOn = false;
    Manager().Play("Merge");
    Manager().Play("IceSound");
    EXPECT_TRUE(audio.played.empty());
}

TEST_F(SoundTest, AnyButtonClicks) {
    // The button has no action of its own, so the click sound comes with being a button.
    const Ref<Object> button = Object::Instantiate([](Object& object) {
        object.Add<Canvas>(1000);
        object.Add<Image>();
        object.Add<Button>();
    });
    Tap(*button);
    EXPECT_EQ(audio.Count("ButtonClick"), 1);
}

using VibrationTest = GameTest;

TEST_F(VibrationTest, UsesAPresetOrTheFallbackUnlessSwitchedOff) {
    Launch();
    Tessik::VibrateSoft();
    EXPECT_EQ(haptics.lastPreset, Haptics::Preset::SoftImpact);
    haptics.supportsPresets = false;
    Tessik::VibrateSoft();
    EXPECT_EQ(haptics.lastPlain, Haptics::Plain::Pop);

    // The recorder outlives the relaunch, so the count of 2 below stems from the two calls above.
    // With vibration off, neither the fallback nor the preset path may add to it.
    Launch(R"("vibrationEnabled": false)");
    Tessik::VibrateHard();
    haptics.supportsPresets = true;
    Tessik::VibrateSoft();
    EXPECT_EQ(haptics.count, 2);
}
