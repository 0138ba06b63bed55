/*
 * Drives a booted game through wins, restarts and level changes, then checks which level file
 * comes up and what the save holds. Levels come from a function the fixture installs, from file
 * name to JSON, so a test chooses its failing files before it launches. With the local order, a
 * saved level number plays the file one below it, as level 5 plays 04, until the list wraps round.
 * Loading spans several frames and a worker thread, so the checks wait for the level or for a
 * condition first.
 */
#include <gmock/gmock.h>

#include "core/level_manager.h"
#include "support/game_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Its levels are bare, and it can break some of them.
class LevelFlowTest : public GameTest {
protected:
    LevelFlowTest() {
        levels = [this](const std::string& file) -> std::string {
            // A number as the name keeps the text valid JSON, so the failure comes from checking
            // the level and not from parsing it.
            if (std::find(brokenFiles.begin(), brokenFiles.end(), file) != brokenFiles.end())
                return R"({"name": 5})";
            return std::string{
                       R"({"name": "Bare", "pieces": [{"piece": "crafting_zone", "z": 150}, {"piece": "entrance", "z": )"} +
                   (file == TUTORIAL_FILE ? "290" : "410") + "}]}";
        };
    }
    // The loader's worker reads `brokenFiles`.
    ~LevelFlowTest() override { Close(); }

    // This is the file name without its ending, not the "name" in the JSON, which is "Bare" for
    // all the working levels.
    static std::string Playing() { return LevelManager::instance->currentLevel->name; }

    // The five steps leave time for the next level to be preloaded before it is asked for.
    std::string NextLevel() {
        Step(5);
        Controller().LoadNextLevel();
        WaitForLevel();
        return Playing();
    }

    // A derived member dies before the base destructor runs, so the game must be closed while this
    // list still exists. Tests fill it before they launch, when no worker is reading it.
    std::vector<std::string> brokenFiles;
};

TEST_F(LevelFlowTest, TheNextLevelBanksTheRunMoneyAndEndsTheTutorialOnce) {
    Launch(R"("totalCollectable": 300)");
    EXPECT_EQ(Playing(), "tutorial");
    Controller().SetCollectable(120, false);
    Controller().LevelCompleted();
    Controller().LevelCompleted();
    // The first of these calls wins. The money is banked once, 300 + 120 = 420 and not 540, the
    // level goes from 1 to 2 and not 3, and the late restart brings nothing back.
    Controller().LoadNextLevel();
    Controller().LoadNextLevel();
    Controller().RestartGame();
    WaitForLevel();

    EXPECT_EQ(Playing(), "01");
    EXPECT_EQ(Saved().totalCollectable, 420);
    EXPECT_EQ(Saved().runnerSessionCollectable, 0);
    EXPECT_EQ(Saved().level, 2);
    EXPECT_EQ(PlayerData::SavedLevel(), 2);
    EXPECT_TRUE(PlayerData::SavedTutorialPlayed());
    EXPECT_EQ(audio.Count("LevelComplete"), 1);
    EXPECT_EQ(analytics.Count("level_completed"), 1);
    EXPECT_EQ(analytics.Last("level_completed").level, 1);
    EXPECT_EQ(analytics.Last("level_completed").Text("level_name"), "Tutorial Level");
}

TEST_F(LevelFlowTest, APressThatWasMeantForTheLastSceneDoesNothingInTheNext) {
    Launch(R"("level": 2, "totalCollectable": 500)");
    const Vec2 upgradeCard{140, 150};
    Controller().LoadNextLevel();
    Step(6);
    Tap(upgradeCard);
    WaitForLevel();
    EXPECT_EQ(Record().totalCollectable, 500);
    Tap(upgradeCard);
    // The same tap now spends money, which proves that the point lies on an affordable card and
    // that the first tap failed for its timing alone.
    EXPECT_LT(Record().totalCollectable, 500);
}

TEST_F(LevelFlowTest, ARestartReplaysTheSameLevelWithoutItsEarnings) {
    for (bool afterUnload : {false, true}) {
        SCOPED_TRACE(afterUnload);
        Launch(R"("level": 5, "totalCollectable": 40)");
        Step(5); // The next level is preloaded by now.
        Controller().SetCollectable(80, false);
        if (afterUnload) Controller().UnloadCurrentLevel();
        Controller().RestartGame();
        WaitForLevel();
        EXPECT_EQ(Playing(), "04");
        EXPECT_EQ(Saved().GetSessionAndTotalCollectable(), 40);
        // One child means that the replayed level stands alone, with no old or preloaded level
        // left beside it.
        EXPECT_EQ(LevelManager::instance->GetObject().ChildCount(), 1);
        EXPECT_EQ(NextLevel(), "05");
    }
}

TEST_F(LevelFlowTest, APreloadedLevelWaitsForTheNewScene) {
    LaunchAtLevel(2);
    Step(5);
    // The Ref turns false once its controller is destroyed, so it shows whether the old scene was
    // gone by the first moment a current level existed.
    const Ref<GameController> old = GameController::instance;
    Controller().LoadNextLevel();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(LevelManager::instance->currentLevel); }));
    EXPECT_FALSE(old);
}

TEST_F(LevelFlowTest, LevelsFollowTheRemoteOrderOrElseTheLocalOne) {
    config["level_index_array"] = R"("3, 1")";
    LaunchAtLevel(2);
    // The list is indexed by level - 1 and wraps: level 2 takes its second entry, 1, level 3 its
    // first, 3, and level 4 the second again. Braces evaluate from left to right, so the calls run
    // in the order shown.
    EXPECT_THAT((std::vector{Playing(), NextLevel(), NextLevel()}), ElementsAre("01", "03", "01"));

    config["level_index_array"] = R"("")";
    LaunchAtLevel(45);
    // Level 45 plays the last local file, 44, so level 46 starts again at 00.
    EXPECT_THAT((std::vector{Playing(), NextLevel()}), ElementsAre("44", "00"));
    EXPECT_EQ(LevelManager::instance->GetCurrentLevelName(), "Level 46");
    NextLevel();
    EXPECT_EQ(LevelManager::instance->GetCurrentLevelName(), "Level 2");

    config["level_index_array"] = R"("99")";
    LaunchAtLevel(2);
    EXPECT_EQ(Playing(), "00");
    EXPECT_THAT(TakeErrors(), HasSubstr("Invalid remote level index"));
}

TEST_F(LevelFlowTest, ABrokenLevelGivesWayToTheFirst) {
    brokenFiles = {"03.json"};
    LaunchAtLevel(3);
    EXPECT_EQ(NextLevel(), "00");
    EXPECT_THAT(TakeErrors(), HasSubstr("Level load failed: 03.json"));
}

TEST_F(LevelFlowTest, WhenTheFirstIsBrokenTooTheGameSaysSoAndStops) {
    brokenFiles = {"03.json", "00.json"};
    // Level 4 asks for 03.json, and its replacement 00.json fails as well. The failure names the
    // second file and the log keeps the first.
    Boot(R"("level": 4)");
    ASSERT_TRUE(RunUntil([] { return Engine::Failure().has_value(); }));
    EXPECT_THAT(*Engine::Failure(), HasSubstr(R"(00.json: "name" must be a text)"));
    EXPECT_THAT(TakeErrors(), HasSubstr("03.json"));
}

TEST_F(LevelFlowTest, TheLoadingSceneTakesItsTime) {
    config.clear();
    Boot();
    // The controller has to appear between 3.1 and 3.35 seconds after the boot.
    RunFor(3.1f);
    EXPECT_FALSE(GameController::instance);
    RunFor(0.25f);
    EXPECT_TRUE(GameController::instance);
}

} // namespace
