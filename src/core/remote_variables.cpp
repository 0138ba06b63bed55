/*
 * Fills the static fields of RemoteVariables from the remote configuration, once, when the first
 * instance is created. OnCreate runs the Read functions, which take groups of keys through the
 * Tuning helpers into the fields, and then WriteUpgrades and WriteLevelEndRows, which put other
 * keys into the data assets the component points to. A call names a key, its default and, where
 * the wide standard range is not enough, tighter limits; a number or list that breaks its limits
 * is replaced by the default. The search for unknown keys has to stay last, since a key counts as
 * known only once something has asked for it.
 */
#include "core/remote_variables.h"

#include "core/data/end_game_parameters.h"
#include "core/data/upgrade_variable.h"
#include "core/tuning.h"
#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "publisher/remote_config.h"

namespace {

using R = RemoteVariables;
using Tuning::Limits;

// Lets an empty text through as an empty list. A list read without it refuses an empty text and
// takes its default, so its readers find at least one entry. Use it only where the reader can
// handle an empty list.
constexpr Limits MAY_BE_EMPTY{.mayBeEmpty = true};
// Only the lower end is narrowed; the upper one stays at the 1e7 of Limits.
constexpr Limits NOT_NEGATIVE{.low = 0};
// Outside these the game could not go on: a ride that never arrives or leaps over the merge stop, a wait
// that nobody sits out, a power of 1.1 that no float holds, more shots in the air than a step can move.
constexpr Limits RIDE_SPEED{0.5, 60}, WAIT{0, 30}, SAFETY_WAIT{0, 300}, PART_FLIGHT{0, 1};
// At the ends of EXPONENT, 1.1 to that power is still only about 0.0033 or 304. DIVISOR sets just
// a lower bound, which keeps zero and negative numbers out of a division.
constexpr Limits EXPONENT{-60, 60}, REACH{0, 150}, DIVISOR{.low = 0.01};

// Default for the power and fire rate lists of all four parts: twelve entries from 0.5 to 6. These
// default texts go through the same parser as configured ones, so a typing error here throws as
// soon as the default is needed.
constexpr char PART_STEPS[] = "0.5,1,1.5,2,2.5,3,3.5,4,4.5,5,5.5,6";
constexpr char PART_RANGES[] = "1,2,3,4,5,6,7,8,9,10";
// Seventeen entries, shared by the glove lists for powers, rates and incomes.
constexpr char GLOVE_BONUSES[] = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17";
// Seventeen prices, in steps of 10 up to 100 and of 20 from there to 260. The four upgrades share
// this default, yet each has its own key, so one can be repriced alone.
constexpr char UPGRADE_PRICES[] = "20,30,40,50,60,70,80,90,100,120,140,160,180,200,220,240,260";

// This and the other Read functions only assign static fields and do not use each other's results,
// so their order among themselves is free. A new key needs a field in the header and a line in one
// of them.
void ReadLevelKeys() {
    R::level_index_array = Tuning::Ints("level_index_array",
                                        "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,"
                                        "23,24,25,26,27,28,29,30,31,32,33,34,35,36,37,38,39,40,41,42,43,44",
                                        MAY_BE_EMPTY);
    // A configured 45 lies outside WAIT, which ends at 30, so it would be logged and replaced by
    // 3.
    R::loading_screen_time = Tuning::Float("loading_screen_time", 3, WAIT);
    R::level_end_soft_currency_min_multiplier = Tuning::Float("level_end_soft_currency_min_multiplier", 1.5f);
    R::level_end_soft_currency_mid_multiplier = Tuning::Float("level_end_soft_currency_mid_multiplier", 2);
    R::level_end_soft_currency_max_multiplier = Tuning::Float("level_end_soft_currency_max_multiplier", 3);
    R::level_end_soft_currency_multiplier_rotation_speed_multiplier =
        Tuning::Float("level_end_soft_currency_multiplier_rotation_speed_multiplier", 1);
    R::level_completed_panel_needed_skip_ads_amount =
        Tuning::Int("level_completed_panel_needed_skip_ads_amount", 5);
    R::no_thanks_button_delay = Tuning::Float("no_thanks_button_delay", 2, WAIT);
    // Flags take no limits; what the configuration returns is used as it is.
    R::pass_rewarded_videos = Tuning::Flag("pass_rewarded_videos", false);
}

void ReadRunnerKeys() {
    // The two speeds are checked apart: if one is refused it alone takes its default, and the
    // other stays as configured.
    R::first_phase_speed = Tuning::Float("first_phase_speed", 4, RIDE_SPEED);
    R::second_phase_speed = Tuning::Float("second_phase_speed", 10, RIDE_SPEED);
    R::screwdriver_max_draw_time = Tuning::Float("screwdriver_max_draw_time", 1.2f);
    R::distance_between_guns = Tuning::Float("distance_between_guns", 0.7f);
    R::show_gun_hands = Tuning::Flag("show_gun_hands", true);
    R::double_hand_fire_power_coefficient = Tuning::Float("double_hand_fire_power_coefficient", 0.6f);
    R::gun_power_coefficient = Tuning::Float("gun_power_coefficient", 0.1f);
    // This list and the three after it default to six entries. A configured one may have another
    // length, since only the entries are checked.
    R::gun_spread_buff_angles = Tuning::Floats("gun_spread_buff_angles", "20,17,14,11,8,5");
    // Here and for the ice multipliers the key is singular though the field is plural.
    // Configurations are matched by the key, so renaming it after the field would leave their
    // settings unread.
    R::gun_grenade_damage_multipliers = Tuning::Floats("gun_grenade_damage_multiplier", "1.5,2,2.5,3,3.5,4");
    R::gun_ice_damage_multipliers = Tuning::Floats("gun_ice_damage_multiplier", "1.2,1.4,1.6,1.8,2,2.2");
    R::gun_piercing_shot_amounts = Tuning::Ints("gun_piercing_shot_amounts", "1,2,3,4,5,6");
    R::gun_grenade_y_movement = Tuning::Float("gun_grenade_y_movement", 2.6f);
    R::gun_ice_freeze_time = Tuning::Float("gun_ice_freeze_time", 2);
}

void ReadTrackKeys() {
    // If the text read is empty the list is empty too; it does not go back to 3 and 5.
    R::double_hand_popup_shown_levels = Tuning::Ints("double_hand_popup_shown_levels", "3,5", MAY_BE_EMPTY);
    R::distance_to_double_hand_gate_to_deactivate =
        Tuning::Float("distance_to_double_hand_gate_to_deactivate", 8, NOT_NEGATIVE);
    R::skill_gate_healths = Tuning::Ints("skill_gate_healths", "5,10,15,25,40");
    R::ball_obstacle_base_money_amount = Tuning::Float("ball_obstacle_base_money_amount", 3);
    R::stickman_base_money_amount = Tuning::Float("stickman_base_money_amount", 3);
}

void ReadStatKeys() {
    // Whole numbers in the configuration, stored as floats for the formulas. A range of 200 is
    // beyond REACH, so only the key that held it would take its default, such as 50 for the
    // maximum.
    R::shooting_range_base_value = Tuning::WholeFloat("shooting_range_base_value", 20, REACH);
    R::shooting_range_min_value = Tuning::WholeFloat("shooting_range_min_value", 15, REACH);
    R::shooting_range_max_value = Tuning::WholeFloat("shooting_range_max_value", 50, REACH);
    R::shooting_power_base_value = Tuning::WholeFloat("shooting_power_base_value", 1);
    R::shooting_power_min_value = Tuning::WholeFloat("shooting_power_min_value", 1);
    R::shooting_power_max_value = Tuning::WholeFloat("shooting_power_max_value", 10);
    // These three are held to EXPONENT because they serve as powers of 1.1; the default maximum of
    // 20 gives about 6.7.
    R::shooting_fire_rate_base_value = Tuning::WholeFloat("shooting_fire_rate_base_value", 1, EXPONENT);
    R::shooting_fire_rate_min_value = Tuning::WholeFloat("shooting_fire_rate_min_value", 1, EXPONENT);
    R::shooting_fire_rate_max_value = Tuning::WholeFloat("shooting_fire_rate_max_value", 20, EXPONENT);
    R::range_gate_multiplier = Tuning::Float("range_gate_multiplier", 0.2f);
    R::fire_rate_gate_multiplier = Tuning::Float("fire_rate_gate_multiplier", 0.1f);
    R::screw_power_gate_multiplier = Tuning::Float("screw_power_gate_multiplier", 0.05f);
    R::screw_rate_gate_multiplier = Tuning::Float("screw_rate_gate_multiplier", 0.05f);
    // Twelve lists follow, one for each pairing of the four parts with power, fire rate and range.
    // Each has its own key, so a bad entry sends only its own list to the default.
    R::scope_additional_powers = Tuning::Floats("scope_additional_powers", PART_STEPS);
    R::barrel_additional_powers = Tuning::Floats("barrel_additional_powers", PART_STEPS);
    R::body_additional_powers = Tuning::Floats("body_additional_powers", PART_STEPS);
    R::magazine_additional_powers = Tuning::Floats("magazine_additional_powers", PART_STEPS);
    R::scope_additional_fire_rates = Tuning::Floats("scope_additional_fire_rates", PART_STEPS);
    R::barrel_additional_fire_rates = Tuning::Floats("barrel_additional_fire_rates", PART_STEPS);
    R::body_additional_fire_rates = Tuning::Floats("body_additional_fire_rates", PART_STEPS);
    R::magazine_additional_fire_rates = Tuning::Floats("magazine_additional_fire_rates", PART_STEPS);
    R::scope_additional_ranges = Tuning::Floats("scope_additional_ranges", PART_RANGES);
    R::barrel_additional_ranges = Tuning::Floats("barrel_additional_ranges", PART_RANGES);
    R::body_additional_ranges = Tuning::Floats("body_additional_ranges", PART_RANGES);
    R::magazine_additional_ranges = Tuning::Floats("magazine_additional_ranges", PART_RANGES);
    R::screwdriver_xp_button_increase_amount =
        Tuning::Float("screwdriver_xp_button_increase_amount", 1, NOT_NEGATIVE);
    R::game_start_skip_ads_amount = Tuning::Int("game_start_skip_ads_amount", 10);
}

void ReadWorkshopKeys() {
    R::double_hand_screw_power_coefficient = Tuning::Float("double_hand_screw_power_coefficient", 0.6f);
    R::gun_part_gate_controller_new_needed_count_amounts =
        Tuning::Ints("gun_part_gate_controller_new_needed_count_amounts", "3,5,5");
    // The default of -1 needs the wide limits, here and for gun_strova_area_max_amount. With
    // NOT_NEGATIVE the default would fail its own check, and a warning would be logged at every
    // start without the key.
    R::gun_part_gate_controller_max_amount = Tuning::Int("gun_part_gate_controller_max_amount", -1);
    R::gun_strova_area_needed_count = Tuning::Ints("gun_strova_area_needed_count", "3,4,5");
    R::gun_strova_area_max_amount = Tuning::Int("gun_strova_area_max_amount", -1);
    R::additional_gun_parts_popup_shown_levels =
        Tuning::Ints("additional_gun_parts_popup_shown_levels", "2,5,8", MAY_BE_EMPTY);
    R::additional_gun_parts_popup_max_level = Tuning::Int("additional_gun_parts_popup_max_level", 20);
    R::merge_area_created_object_move_time =
        Tuning::Float("merge_area_created_object_move_time", 0.08f, PART_FLIGHT);
    R::additional_gun_part_watch_amount = Tuning::Int("additional_gun_part_watch_amount", 5);
    R::additional_gun_part_level_changes =
        Tuning::Ints("additional_gun_part_level_changes", "10,15,20,30", MAY_BE_EMPTY);
    R::additional_gun_parts_skip_ads_amount = Tuning::Int("additional_gun_parts_skip_ads_amount", 10);
}

void ReadOfferKeys() {
    R::glove_additional_screw_powers = Tuning::Floats("glove_additional_screw_powers", GLOVE_BONUSES);
    R::glove_additional_screw_rates = Tuning::Floats("glove_additional_screw_rates", GLOVE_BONUSES);
    R::glove_additional_incomes = Tuning::Floats("glove_additional_incomes", GLOVE_BONUSES);
    // Without limits to pass, an empty text is refused here. Entries must be true or false, in any
    // letter case.
    R::glove_popup_shown_stats = Tuning::Flags("glove_popup_shown_stats", "true,false,false");
    R::glove_popup_frequency = Tuning::Int("glove_popup_frequency", 3);
    R::glove_fill_percentage_each_level = Tuning::Float("glove_fill_percentage_each_level", 25);
    R::glove_panel_needed_skip_ads_amount = Tuning::Int("glove_panel_needed_skip_ads_amount", 9);
    R::skill_gate_popup_shown_levels = Tuning::Ints("skill_gate_popup_shown_levels", "4,6", MAY_BE_EMPTY);
    R::skill_gate_popup_increase_amount = Tuning::Float("skill_gate_popup_increase_amount", 1.4f);
    R::skill_gate_panel_needed_skip_ads_amount = Tuning::Int("skill_gate_panel_needed_skip_ads_amount", 9);
    R::show_incremental_rewarded_fields = Tuning::Flag("show_incremental_rewarded_fields", false);
    R::incremental_max_adjacent_skip_ads_amount = Tuning::Int("incremental_max_adjacent_skip_ads_amount", 3);
    R::screw_rate_incremental_needed_skip_ads_amount =
        Tuning::Int("screw_rate_incremental_needed_skip_ads_amount", 5);
    R::screw_power_incremental_needed_skip_ads_amount =
        Tuning::Int("screw_power_incremental_needed_skip_ads_amount", 2);
    R::income_incremental_needed_skip_ads_amount =
        Tuning::Int("income_incremental_needed_skip_ads_amount", 6);
    R::screw_xp_incremental_needed_skip_ads_amount =
        Tuning::Int("screw_xp_incremental_needed_skip_ads_amount", 1);
    R::show_dps_panel_on_shooting_phase = Tuning::Flag("show_dps_panel_on_shooting_phase", false);
}

void ReadPlinkoKeys() {
    R::plinko_bag_earning_amounts =
        Tuning::Floats("plinko_bag_earning_amounts", "1.5,2,2.5,3,3.5,4,4.5,5,5.5,6,6.5");
    R::plinko_destroyed_collectable_earning_amount =
        Tuning::Float("plinko_destroyed_collectable_earning_amount", 1);
    R::plinko_min_earning_amount = Tuning::Int("plinko_min_earning_amount", 20);
    R::add_bag_button_prices = Tuning::Ints("add_bag_button_prices", "0,10,15,20,25");
    R::plinko_bottom_box_required_ball = Tuning::Int("plinko_bottom_box_required_ball", 30000);
    R::plinko_boost_saved_coin_level = Tuning::Int("plinko_boost_saved_coin_level", 10);
    // SAFETY_WAIT instead of WAIT, because the default of 75 is already past the 30 that WAIT
    // allows.
    R::plinko_safe_check_time = Tuning::Int("plinko_safe_check_time", 75, SAFETY_WAIT);
    // Zeros are kept as entries, so the later ones hold their places: in the default, 60 is the
    // fifth of six.
    R::plinko_bag_placement_area_unlock_levels =
        Tuning::Ints("plinko_bag_placement_area_unlock_levels", "15,30,0,0,60,80");
    R::plinko_bag_max_level = Tuning::Int("plinko_bag_max_level", 7);
}

// Asking for these keys makes them known. Without it, a configuration that still holds one would
// get a warning from the loop at the end of OnCreate.
void ReadRetiredKeys() {
    R::gun_part_gate_controller_needed_amounts =
        Tuning::Floats("gun_part_gate_controller_needed_amounts", "5,7,9,11,13,15,17");
    R::incremental_needed_skip_ads_amount = Tuning::Int("incremental_needed_skip_ads_amount", 3);
    R::double_hand_panel_needed_skip_ads_amount = Tuning::Int("double_hand_panel_needed_skip_ads_amount", 9);
    R::auto_merge_skip_ads_amount = Tuning::Int("auto_merge_skip_ads_amount", 7);
    R::add_slot_skip_ads_amount = Tuning::Int("add_slot_skip_ads_amount", 5);
    R::add_slot_prices = Tuning::Ints("add_slot_prices", "20,35,50,65,80,95,110,125,140,155");
    R::auto_merge_reward_count = Tuning::Int("auto_merge_reward_count", 5);
    R::add_bag_button_max_click_amount = Tuning::Int("add_bag_button_max_click_amount", 80);
}

} // namespace

void RemoteVariables::OnCreate() {
    // Only the first instance reads the configuration. A later one, as when its scene is loaded
    // again, destroys its own object and must return here, before it touches the static fields or
    // the assets. The values therefore stay as first read.
    if (instance) {
        GetObject().Destroy();
        return;
    }
    instance = this;
    // The object has to outlive its scene, because instance goes on pointing to it.
    GetObject().KeepAcrossScenes();

    ReadLevelKeys();
    ReadRunnerKeys();
    ReadTrackKeys();
    ReadStatKeys();
    ReadWorkshopKeys();
    ReadOfferKeys();
    ReadPlinkoKeys();
    ReadRetiredKeys();
    WriteUpgrades();
    WriteLevelEndRows();
    // Catches misspelled keys, which would otherwise just leave a default in force. A key first
    // read after this loop would be reported although it is used, so new reads belong above it.
    for (const std::string& key : RemoteConfig::Current().UnreadKeys()) {
        Log::Warning("The configuration has an unknown key \"{}\"", key);
    }
}

// Const, because the shared pointers themselves stay as they are and only the assets behind them
// change. Each upgrade gets its prices, its values, its bounds and its highest level. The prices
// may be empty, the values may not.
void RemoteVariables::WriteUpgrades() const {
    screwdriverPower->SetRemotePrices(Tuning::Ints("screwdriver_power_prices", UPGRADE_PRICES, MAY_BE_EMPTY));
    screwdriverPower->SetRemoteValues(
        Tuning::Floats("screwdriver_power_values", "1,1.25,1.45,1.5,1.55,1.57,1.59,1.61,1.63,1.64,1.65"));
    screwdriverPower->MinValue = Tuning::Float("screwdriver_power_min_value", 0.5f);
    // DIVISOR rather than the wide limits, so a configured 0 is refused and 5 is used.
    screwdriverPower->MaxValue = Tuning::Float("screwdriver_power_max_value", 5, DIVISOR);
    screwdriverPower->UpgradeMaxLevel = Tuning::Int("screwdriver_power_max_upgrade_level", 500);

    screwdriverRate->SetRemotePrices(Tuning::Ints("screwdriver_rate_prices", UPGRADE_PRICES, MAY_BE_EMPTY));
    screwdriverRate->SetRemoteValues(Tuning::Floats("screwdriver_rate_values", "1,1.5,1.6,1.62,1.64,1.65"));
    // Both bounds of the rate are exponents, like the fire rate stats, and so share their limits.
    screwdriverRate->MinValue = Tuning::Float("screwdriver_rate_min_value", 0.1f, EXPONENT);
    screwdriverRate->MaxValue = Tuning::Float("screwdriver_rate_max_value", 4, EXPONENT);
    screwdriverRate->UpgradeMaxLevel = Tuning::Int("screwdriver_rate_max_upgrade_level", 500);

    income->SetRemotePrices(Tuning::Ints("income_prices", UPGRADE_PRICES, MAY_BE_EMPTY));
    // The blank before the last entry is harmless: entries are trimmed before they are parsed, so
    // it reads as 1.55.
    income->SetRemoteValues(Tuning::Floats("income_values", "1,1.2,1.4,1.5, 1.55"));
    // No minimum is written for income or for the XP upgrade below; only power and rate get one
    // here.
    income->MaxValue = Tuning::Float("income_max_value", 5);
    income->UpgradeMaxLevel = Tuning::Int("income_max_upgrade_level", 500);

    screwdriverXp->SetRemotePrices(Tuning::Ints("screwdriver_xp_prices", UPGRADE_PRICES, MAY_BE_EMPTY));
    // Zero is a valid entry and starts the default list; one negative entry would send the whole
    // list to that default.
    screwdriverXp->SetRemoteValues(
        Tuning::Floats("screwdriver_xp_values", "0,25,100,250,500,700,900,1000,1100", NOT_NEGATIVE));
    screwdriverXp->MaxValue = Tuning::WholeFloat("screwdriver_xp_max_value", 1100);
    // This key has no "xp" in it, unlike the other three of this upgrade. Configurations must
    // spell it as it stands here.
    screwdriverXp->UpgradeMaxLevel = Tuning::Int("screwdriver_max_upgrade_level", 8);
}

void RemoteVariables::WriteLevelEndRows() const {
    // Named because they serve twice: as the defaults of the two keys and as the pair to return to
    // when the length is too great.
    constexpr float SPACING = 10;
    constexpr int ROW_COUNT = 25;
    EndGameParameters& rows = *endGameParameters;
    rows.obstacleZAmount = Tuning::Float("end_game_distance_between_obstacles", SPACING, {.low = 1});
    rows.obstacleRowCount = Tuning::Int("end_game_obstacle_row_count", ROW_COUNT, NOT_NEGATIVE);
    // Each number can pass its own limits while their product is still too long, so the length is
    // tested once both are known. Both then go back together, to 25 rows 10 apart, a length of
    // 250, so neither is left paired with a value it was not chosen for.
    if (rows.obstacleZAmount * rows.obstacleRowCount > EndGameParameters::MAX_LENGTH) {
        Log::Warning(
            "With these end_game_obstacle_row_count and end_game_distance_between_obstacles the rows "
            "would run past the end of the track; both take their defaults");
        rows.obstacleZAmount = SPACING;
        rows.obstacleRowCount = ROW_COUNT;
    }
    // The lengths of the two lists are not tied to the row count: by default there are 25 rows, 23
    // healths and 14 earnings.
    rows.SetHealths(Tuning::Ints("end_game_obstacle_healths",
                                 "1,3,5,7,9,11,16,21,25,30,35,40,45,50,55,60,65,70,75,70,85,90,100"));
    rows.SetEarnings(
        Tuning::Ints("end_game_obstacle_earnings", "1,2,3,4,5,6,7,8,9,10,11,13,14,15", MAY_BE_EMPTY));
}
