#include <fmt/core.h>

#include "whole_game/program_test.h"
#include "whole_game/tuning_keys.h"

namespace {

using Type = TuningKey::Type;

// It decides which levels are played, and so has a test of its own.
constexpr char LEVEL_ORDER[] = "level_index_array";
// After the tutorial, the levels with most kinds of piece: plinko and rows by turns. Seven see every offer.
constexpr char PLINKO_AND_ROWS[] = "0,41,0,11";
const Arguments THROUGH_EVERY_OFFER{"--levels", "7"};

enum Abuse { Empty, WrongType, BeyondLimits, Zero, One, Negative, Lowest, Highest, Extremes, ABUSE_COUNT };
constexpr const char* ABUSE_NAMES[] = {"Empty",    "WrongType", "BeyondLimits", "Zero",    "One",
                                       "Negative", "Lowest",    "Highest",      "Extremes"};

// To a list, a bare number is a list of one entry.
json HostileValue(const TuningKey& key, Abuse abuse) {
    if (abuse == Empty) return "";
    if (abuse == WrongType) return json::array({"a", nullptr});
    if (abuse == BeyondLimits) return key.high * 2 + 1;
    if (key.type == Type::Flag || key.type == Type::Flags) return abuse == One || abuse == Highest;
    switch (abuse) {
        case Zero: return 0;
        case One: return 1;
        case Negative: return -1;
        case Lowest: return key.low;
        case Highest: return key.high;
        default:
            return key.type == Type::Numbers ? json(fmt::format("{0},{1},{0},{1}", key.low, key.high))
                                             : json(0.001);
    }
}

class HostileConfigurationTest : public ProgramTest, public testing::WithParamInterface<int> {
protected:
    // Abuses every `stride`th key.
    void PlayWithAbusedKeys(size_t first, size_t stride) {
        config = {{LEVEL_ORDER, PLINKO_AND_ROWS}};
        for (size_t index = first; index < keys.size(); index += stride) {
            config.emplace(keys[index].name, HostileValue(keys[index], static_cast<Abuse>(GetParam())));
        }
        Play(THROUGH_EVERY_OFFER);
    }

    const std::vector<TuningKey> keys = AskTheGameForItsKeys();
};

TEST_P(HostileConfigurationTest, OfAllKeysAtOnceLetsEveryLevelEnd) {
    ASSERT_GT(keys.size(), 1u);
    PlayWithAbusedKeys(0, 1);
}

using LongHostileConfigurationTest = HostileConfigurationTest;

// One key can hide another, as no rows hide their healths. Keys that work together are read one after
// another, so here they fall into different groups.
TEST_P(LongHostileConfigurationTest, OfAFewKeysAtATimeLetsEveryLevelEnd) {
    constexpr size_t GROUPS = 11;
    for (size_t group = 0; group < GROUPS; ++group) PlayWithAbusedKeys(group, GROUPS);
}

std::string NameOf(const testing::TestParamInfo<int>& abuse) {
    return ABUSE_NAMES[abuse.param];
}

INSTANTIATE_TEST_SUITE_P(, HostileConfigurationTest, testing::Range<int>(Empty, ABUSE_COUNT), NameOf);
INSTANTIATE_TEST_SUITE_P(, LongHostileConfigurationTest, testing::Range<int>(Zero, ABUSE_COUNT), NameOf);

using LongHarmlessGunsTest = ProgramTest;

TEST_F(LongHarmlessGunsTest, EveryLevelCanBeEndedAtTopSpeedWithoutBreakingAnything) {
    config = {{"second_phase_speed", 60}, {"shooting_range_min_value", 0}, {"shooting_range_max_value", 0}};
    Play({"--levels", "46"});
}

using LevelOrderTest = ProgramTest;

TEST_F(LevelOrderTest, AnyOrderLetsEveryLevelEnd) {
    for (const json& order : json::parse(R"(["", 0, 44, 1e99, true, {}])")) {
        config[LEVEL_ORDER] = order;
        Play({"--from-level", "2"});
    }

    config[LEVEL_ORDER] = "-1,10000000";
    Process playtest{Playtest() + Arguments{"--from-level", "2", "--levels", "2"}};
    playtest.Wait();
    const json report = json::parse(playtest.Output());
    EXPECT_EQ(report["levels"].size(), 2u);
    EXPECT_THAT(report["problems"].get<std::vector<std::string>>(),
                testing::AllOf(testing::Not(testing::IsEmpty()),
                               testing::Each(testing::HasSubstr("Invalid remote level index"))));
}

} // namespace
