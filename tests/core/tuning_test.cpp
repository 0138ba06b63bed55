/*
 * Sets remote values as JSON text, launches the game and checks that they reach the static fields,
 * the upgrade tables and the data assets. A list travels as one JSON string with commas inside,
 * hence the doubled quoting. Values that cannot be used must leave the default in place and a
 * warning that names their key. The number formatting at the end is a plain function and runs
 * without a game.
 */
#include <gmock/gmock.h>

#include "core/remote_variables.h"
#include "core/tessik_extensions.h"
#include "support/game_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using TuningTest = GameTest;

TEST_F(TuningTest, ValuesAndListsReachTheirFieldsAndAssets) {
    config["second_phase_speed"] = "12.5";
    // Spaces around the entries and a leading plus sign are allowed.
    config["skill_gate_healths"] = R"(" +1, -2 ,3")";
    config["glove_popup_shown_stats"] = R"("True,FALSE")";
    // The key is singular and the field it fills is plural, so the two names cannot be derived
    // from each other.
    config["gun_ice_damage_multiplier"] = R"("1.5")";
    config["skill_gate_popup_shown_levels"] = R"("")";
    config["income_prices"] = R"("5,6")";
    Launch();
    EXPECT_EQ(RemoteVariables::second_phase_speed, 12.5f);
    EXPECT_THAT(RemoteVariables::skill_gate_healths, ElementsAre(1, -2, 3));
    EXPECT_THAT(RemoteVariables::glove_popup_shown_stats, ElementsAre(true, false));
    EXPECT_THAT(RemoteVariables::gun_ice_damage_multipliers, ElementsAre(1.5f));
    EXPECT_THAT(RemoteVariables::skill_gate_popup_shown_levels, ElementsAre());
    const UpgradeVariable& income = *Controller().GetUpgradeVariable(UpgradeName::Income);
    EXPECT_THAT(income.upgradePrices, ElementsAre(5, 6));
    // The prices were replaced by two entries, yet the values keep all five of theirs, because the
    // lists are overridden separately.
    EXPECT_THAT(income.upgradeValues, ElementsAre(1, 1.2f, 1.4f, 1.5f, 1.55f));
    EXPECT_EQ(TakeWarnings(), "");
}

TEST_F(TuningTest, AValueThatIsOfNoUseGetsAWarningAndTheDefault) {
    // The cases differ in kind: wrong type, a zero speed, a fraction for a whole number, a gap in
    // a list, a nan that number parsers accept, and a count out of range. The misspelt last key
    // must stay misspelt, as it stands for a key that no value uses.
    const std::map<std::string, std::string> bad = {{"first_phase_speed", "0"},
                                                    {"second_phase_speed", R"("fast")"},
                                                    {"shooting_range_base_value", "20.5"},
                                                    {"skill_gate_healths", R"("1,,2")"},
                                                    {"gun_spread_buff_angles", R"("1,nan")"},
                                                    {"gun_piercing_shot_amounts", R"("")"},
                                                    {"glove_popup_shown_stats", R"("yes")"},
                                                    {"end_game_obstacle_row_count", "1000"},
                                                    {"frist_phase_speed", "4"}};
    // A map's insert does not replace a key that is already there, so a key set earlier would keep
    // its old value.
    config.insert(bad.begin(), bad.end());
    Launch();

    const std::string logged = TakeWarnings();
    for (const auto& [key, value] : bad) EXPECT_THAT(logged, HasSubstr(key));
    EXPECT_EQ(RemoteVariables::first_phase_speed, 4);
    EXPECT_EQ(RemoteVariables::second_phase_speed, 10);
    EXPECT_THAT(RemoteVariables::skill_gate_healths, ElementsAre(5, 10, 15, 25, 40));
    EXPECT_EQ(RemoteVariables::gun_spread_buff_angles.size(), 6u);
    EXPECT_EQ(RemoteVariables::gun_piercing_shot_amounts.size(), 6u);
    EXPECT_EQ(DataAssets::Current().endGameParameters->obstacleRowCount, 25);
}

TEST(NumberText, ShortForms) {
    // Halves round away from zero, so 0.25 gives 0.3 where printf would give 0.2. The unit is
    // chosen before rounding: 999999 is still below a million and becomes 1000K, not 1M. Negative
    // numbers get no unit.
    const std::pair<float, const char*> cases[] = {
        {0, "0"},         {7, "7"},          {12.34f, "12.3"}, {0.96f, "1.0"},   {0.25f, "0.3"},
        {-0.5f, "-0.5"},  {999, "999"},      {1000, "1K"},     {1150, "1.2K"},   {1550, "1.6K"},
        {12345, "12.3K"}, {999999, "1000K"}, {2e6f, "2M"},     {2.5e9f, "2.5B"}, {-1500, "-1500"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(TX_ConvertNumberToString(number), text);
}

} // namespace
