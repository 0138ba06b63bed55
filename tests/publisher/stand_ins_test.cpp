/*
 * Checks the local versions of the remote configuration, the rewarded ads and the analytics.
 * Configuration tests build their own object from JSON text or a path, while the other tests share
 * the fixture's ad service, analytics writer and temporary folder. Ad results arrive through a
 * handler that collects them in a list, and warnings are fetched with TakeWarnings, which also
 * empties them, so a second call shows just what was added since.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "engine/widgets/event_system.h"
#include "publisher/local_ad_service.h"
#include "publisher/local_analytics.h"
#include "publisher/local_remote_config.h"
#include "support/engine_test.h"
#include "support/recorders.h"
#include "support/temp_folder.h"

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class StandInTest : public SteppedTest {
protected:
    StandInTest() {
        ads.Start("", false);
        ads.SetResultHandler([this](RewardedResult result) { results.push_back(result); });
    }

    void ShowVideo() { ads.ShowRewarded(RewardCategory::Income, PlacementSource::Other, "Claim3x"); }
    // The video and the privacy card both carry a button of this name, so one helper closes
    // either.
    void TapClose() { Tap(*Scene::Root().Find("CloseCardButton")); }

    // Must stay above analytics: members are built in the order of declaration and destroyed in
    // reverse, so the folder exists before its path is handed over and outlives the writer.
    TempFolder folder;
    RecordedAudio audio;
    LocalAdService ads;
    LocalAnalytics analytics{folder.Path()};
    Engine engine{1};
    std::vector<RewardedResult> results;
};

// A number without a fraction can serve as an integer, so 4.0 reads as 4 and as the text "4". An
// absent key gives the fallback without a warning, and "odd" is reported as unread because no line
// here asks for it.
TEST_F(StandInTest, ConfigurationGivesWhatCanServeAsTheTypeAskedFor) {
    LocalRemoteConfig config(R"({"four": 4.0, "two": 2, "half": 0.5, "on": true, "list": "1,2", "odd": 1})");
    EXPECT_EQ(config.GetInt("four", 0), 4);
    EXPECT_EQ(config.GetFloat("two", 0), 2);
    EXPECT_TRUE(config.GetBool("on", false));
    EXPECT_EQ(config.GetString("list", ""), "1,2");
    EXPECT_EQ(config.GetString("four", ""), "4");
    EXPECT_EQ(config.GetString("half", ""), "0.5");
    EXPECT_EQ(config.GetString("on", ""), "true");
    EXPECT_EQ(config.GetInt("absent", 7), 7);
    EXPECT_EQ(TakeWarnings(), "");
    EXPECT_THAT(config.UnreadKeys(), ElementsAre("odd"));
}

TEST_F(StandInTest, UnusableValueGivesTheFallbackAndAWarning) {
    using Read = std::function<bool(RemoteConfig&)>;
    const Read whole = [](RemoteConfig& config) { return config.GetInt("speed", 7) == 7; };
    const Read real = [](RemoteConfig& config) { return config.GetFloat("speed", 7) == 7; };
    const Read flag = [](RemoteConfig& config) { return !config.GetBool("speed", false); };
    const Read text = [](RemoteConfig& config) { return config.GetString("speed", "7") == "7"; };
    // 2.5 has a fraction, 3000000000 is above the 2147483647 that a 32-bit int can hold, 1e39 is
    // above the largest float, about 3.4e38, and -1e999 is beyond even a double. A number does not
    // serve as a flag, nor null or a list as text.
    const std::pair<std::string, Read> cases[] = {{"2.5", whole}, {"3000000000", whole}, {"\"3\"", whole},
                                                  {"true", real}, {"1e39", real},        {"-1e999", real},
                                                  {"1", flag},    {"null", text},        {"[1]", text}};
    for (const auto& [value, givesFallback] : cases) {
        SCOPED_TRACE(value);
        LocalRemoteConfig config("{\"speed\": " + value + "}");
        EXPECT_TRUE(givesFallback(config));
        // The warning has to name the key, or nobody could tell which setting was ignored.
        EXPECT_THAT(TakeWarnings(), HasSubstr("\"speed\""));
    }
}

TEST_F(StandInTest, ConfigurationFileMustBeAnObjectAndExistIfRequired) {
    const std::string path = folder.PathOf("tuning.json");
    // Builds a new configuration at each call, so it sees whatever the file holds at that time.
    // The true makes the file required; the line below passes false and gets the fallback from the
    // same absent file.
    const auto read = [&] { return LocalRemoteConfig(path, true).GetInt("speed", 7); };
    EXPECT_EQ(LocalRemoteConfig(path, false).GetInt("speed", 7), 7);
    EXPECT_THAT(read, ThrowsMessage<std::runtime_error>(HasSubstr(path + " does not exist")));
    // An empty file, a list at the top level and an object that breaks off are refused alike, even
    // when the text is valid JSON.
    for (const char* text : {"", "[1]", "{\"speed\": "}) {
        folder.Write("tuning.json", text);
        EXPECT_THAT(read, ThrowsMessage<std::runtime_error>(HasSubstr(path + " is not a JSON object")));
    }
    folder.Write("tuning.json", "{\"speed\": 3}");
    EXPECT_EQ(read(), 3);
}

TEST_F(StandInTest, EventsAreAppendedOneALineAndAFullFileIsRotated) {
    // One byte short of the limit, so the next event takes the file past it. That event still
    // belongs to the old file, and the one after it starts a new file.
    const std::string nearlyFull(LocalAnalytics::MAX_FILE_BYTES - 1, '\n');
    folder.Write("analytics.jsonl", nearlyFull);
    analytics.Send({"last", 2});
    analytics.Send({"first", 3, {{"text", "a\nb"}, {"whole", int64_t{4}}, {"real", 0.5}}});
    analytics.Send({"second", 3});
    // The whole rotated file parses as one event because the newlines that fill it are mere white
    // space to JSON.
    EXPECT_EQ(json::parse(folder.Read("analytics.1.jsonl"))["event"], "last");

    std::istringstream file(folder.Read("analytics.jsonl"));
    std::vector<json> events;
    // Parsing line by line also proves that the line break inside "a\nb" was escaped; written raw,
    // it would cut the event in two.
    for (std::string line; std::getline(file, line);) {
        events.push_back(json::parse(line));
        // Erase returns the number of keys removed, so 1 proves that the time was there. Taking it
        // out lets the rest be compared exactly.
        EXPECT_EQ(events.back().erase("time"), 1u);
    }
    EXPECT_EQ(json(events), R"([
        {"event": "first", "level": 3, "params": {"text": "a\nb", "whole": 4, "real": 0.5}},
        {"event": "second", "level": 3, "params": {}}])"_json);
}

TEST_F(StandInTest, EventsThatCannotBeWrittenGiveOneWarning) {
    // A directory of the same name makes it impossible to open the file for writing.
    std::filesystem::create_directory(folder.PathOf("analytics.jsonl"));
    analytics.Send({"lost", 1});
    EXPECT_THAT(TakeWarnings(), HasSubstr("analytics.jsonl"));
    analytics.Send({"lost", 1});
    EXPECT_EQ(TakeWarnings(), "");
}

// The checks at 2.9 and 3.1 seconds bracket the end of the video. Until then no game step may run,
// although a scene load was asked for meanwhile, and a touch near the corner must land on the
// video's cover.
TEST_F(StandInTest, VideoHoldsAndSilencesTheGameForThreeSecondsEvenAcrossASceneLoad) {
    Scene::Define("Next", [](Object&) {});
    ShowVideo();
    Scene::Load("Next");
    RunFor(2.9f);
    EXPECT_EQ(Time::StepCount(), 0);
    EXPECT_EQ(AudioDevice::Gain(), 0);
    EXPECT_TRUE(EventSystem::TargetAt({5, 5}));
    EXPECT_FALSE(ads.IsRewardedAvailable());
    EXPECT_THAT(results, ElementsAre());

    RunFor(0.2f);
    EXPECT_THAT(results, ElementsAre(RewardedResult::Finished));
    EXPECT_GT(Time::StepCount(), 0);
    EXPECT_EQ(AudioDevice::Gain(), 1);
    EXPECT_FALSE(EventSystem::TargetAt({5, 5}));
    EXPECT_TRUE(ads.IsRewardedAvailable());
}

TEST_F(StandInTest, VideoClosedEarlyIsSkippedAndLeavesTheSoundSwitchedOff) {
    // With the sound already off, the end of the video must bring back the earlier volume of 0 and
    // not simply set 1.
    AudioDevice::SetListenerVolume(0);
    ShowVideo();
    RunFor(1);
    TapClose();
    // Runs to 5 seconds in total, past the moment when the video would have ended by itself, so a
    // late second result would show up in the list.
    RunFor(4);
    EXPECT_THAT(results, ElementsAre(RewardedResult::Skipped));
    EXPECT_EQ(AudioDevice::Gain(), 0);
}

TEST_F(StandInTest, PrivacyCardHoldsTheGameUntilItIsClosed) {
    analytics.ShowPrivacySettings();
    // Longer than a video lasts, which shows that the card does not close by itself.
    RunFor(5);
    EXPECT_EQ(Time::StepCount(), 0);
    TapClose();
    EXPECT_FALSE(Engine::IsHeld());
}
