/*
 * Lets the automated player run as a program of its own and judges the reports that it returns.
 * Runs are compared by their state hash, which stands for the whole outcome. Play already expects
 * an exit code of 0, so a test without expectations still checks something.
 */
#include <filesystem>
#include <set>

#include "content/levels/level_catalogue.h"
#include "whole_game/program_test.h"

namespace {

using PlayTest = ProgramTest;
using LongPlayTest = ProgramTest;

TEST_F(LongPlayTest, TheSkilledPlayerPlaysEveryLevelAndOnIntoTheSecondRound) {
    const Arguments run{"--levels", "50", "--seed", "7"};
    const json report = Play(run);
    const json& levels = report["levels"];
    ASSERT_EQ(levels.size(), 50u);

    std::set<std::string> templates, endings;
    for (const json& level : levels) {
        templates.insert(level["template"].get<std::string>());
        endings.insert(level["ending"].get<std::string>());
    }
    // The one name beyond the catalogue is the tutorial's, at index 0. The first round therefore
    // starts at index 1, and the second at LEVEL_TEMPLATE_COUNT + 1 with the same template.
    EXPECT_EQ(templates.size(), LEVEL_TEMPLATE_COUNT + 1u);
    EXPECT_EQ(levels[LEVEL_TEMPLATE_COUNT + 1]["template"], levels[1]["template"]);
    EXPECT_THAT(endings, testing::IsSupersetOf({"plinko", "block"}));
    // The same options must lead to the same state, seed included.
    EXPECT_EQ(Play(run)["state_hash"], report["state_hash"]);
}

TEST_F(PlayTest, AnotherSeedGivesAnotherRun) {
    EXPECT_NE(Play({"--levels", "3"})["state_hash"], Play({"--levels", "3", "--seed", "2"})["state_hash"]);
}

TEST_F(PlayTest, DrawingDoesNotChangeARun) {
    const std::string pictures = folder.PathOf("pictures");
    EXPECT_EQ(Play({"--levels", "2", "--screenshots", pictures})["state_hash"],
              Play({"--levels", "2"})["state_hash"]);
    // This also throws if the folder was never made.
    EXPECT_FALSE(std::filesystem::is_empty(pictures));
}

TEST_F(PlayTest, ACarelessPlayerFinishesTheTutorialAtTheFirstTry) {
    const json level = Play({"--player", "careless"})["levels"].at(0);
    EXPECT_EQ(level["template"], "tutorial");
    EXPECT_EQ(level["attempts"], 1);
}

// By the level from which it starts.
class RandomPlayTest : public ProgramTest, public testing::WithParamInterface<int> {};

TEST_P(RandomPlayTest, ThereIsAlwaysAWayOn) {
    // Starting from level 9, for example, the seeds are 9 and 109.
    for (const int seed : {GetParam(), GetParam() + 100}) {
        Play({"--player", "random", "--levels", "2", "--from-level", std::to_string(GetParam()), "--seed",
              std::to_string(seed)});
    }
}

INSTANTIATE_TEST_SUITE_P(FromLevel, RandomPlayTest, testing::Values(1, 3, 5, 9, 20, 34, 45, 90),
                         testing::PrintToStringParamName());

} // namespace
