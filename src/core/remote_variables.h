/*
 * Holds the tuning values as static fields, so that any code can read one through the class name,
 * without an object. One object is still needed: its OnCreate fills the fields and passes further
 * values to the data assets behind its shared pointers. Until that has run the numbers are 0, the
 * flags false and the lists empty, so nothing may depend on a field earlier. The fields are public
 * and not const, so a write from anywhere changes the value for every reader.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

// Declarations are enough here, since a shared_ptr can be a member while its type is incomplete.
// Code that uses the members of either struct includes its header, as remote_variables.cpp does.
struct EndGameParameters;
struct UpgradeVariable;

// Every value that can be tuned without a new build, named like its key in the remote configuration.
// They are read once, when the loading scene starts; the keys of the four upgrades and of the
// level-end rows go into those data assets. No list is empty unless that has a meaning for its reader.
class RemoteVariables : public Component {
public:
    // Set by the first OnCreate, and the sign by which a later object knows that it is surplus.
    // The static fields can be read without going through it.
    static inline Ref<RemoteVariables> instance;

    // Shared with whoever else holds these assets, so what WriteUpgrades puts in shows there too.
    // They and endGameParameters must be set before OnCreate runs, which uses them without a null
    // check.
    std::shared_ptr<UpgradeVariable> screwdriverPower, screwdriverRate, income, screwdriverXp;
    std::shared_ptr<EndGameParameters> endGameParameters;

    // Level order, loading and the level's end.
    static inline std::vector<int> level_index_array;
    // From 0 to 30, as is no_thanks_button_delay.
    static inline float loading_screen_time;
    static inline float level_end_soft_currency_min_multiplier;
    static inline float level_end_soft_currency_mid_multiplier;
    static inline float level_end_soft_currency_max_multiplier;
    static inline float level_end_soft_currency_multiplier_rotation_speed_multiplier;
    static inline int level_completed_panel_needed_skip_ads_amount;
    static inline float no_thanks_button_delay;
    static inline bool pass_rewarded_videos;

    // The runner, its guns and their shots.
    static inline float first_phase_speed;
    // Both phase speeds lie from 0.5 to 60, so dividing a distance by one never divides by zero.
    static inline float second_phase_speed;
    static inline float screwdriver_max_draw_time;
    static inline float distance_between_guns;
    static inline bool show_gun_hands;
    static inline float double_hand_fire_power_coefficient;
    static inline float gun_power_coefficient;
    // The four gun lists have at least one entry once read, but no fixed length. Check an index
    // against size() rather than against the six entries of the defaults.
    static inline std::vector<float> gun_spread_buff_angles;
    static inline std::vector<float> gun_grenade_damage_multipliers;
    static inline std::vector<float> gun_ice_damage_multipliers;
    static inline std::vector<int> gun_piercing_shot_amounts;
    static inline float gun_grenade_y_movement;
    static inline float gun_ice_freeze_time;

    // Gates, obstacles and stickmen.
    static inline std::vector<int> double_hand_popup_shown_levels;
    // Zero or more; a negative distance is refused when it is read.
    static inline float distance_to_double_hand_gate_to_deactivate;
    static inline std::vector<int> skill_gate_healths;
    static inline float ball_obstacle_base_money_amount;
    static inline float stickman_base_money_amount;

    // The stat formulas.
    static inline float shooting_range_base_value;
    // The three range stats hold whole numbers from 0 to 150, though their type is float. They are
    // not compared with each other when read.
    static inline float shooting_range_min_value;
    static inline float shooting_range_max_value;
    static inline float shooting_power_base_value;
    static inline float shooting_power_min_value;
    static inline float shooting_power_max_value;
    static inline float shooting_fire_rate_base_value;
    // The fire rate stats are whole numbers from -60 to 60, so negative ones are valid.
    static inline float shooting_fire_rate_min_value;
    static inline float shooting_fire_rate_max_value;
    static inline float range_gate_multiplier;
    static inline float fire_rate_gate_multiplier;
    static inline float screw_power_gate_multiplier;
    static inline float screw_rate_gate_multiplier;
    // The lists of one part are configured apart and can differ in length: by default the powers
    // and fire rates have twelve entries and the ranges ten. An index that fits one need not fit
    // another.
    static inline std::vector<float> scope_additional_powers;
    static inline std::vector<float> barrel_additional_powers;
    static inline std::vector<float> body_additional_powers;
    static inline std::vector<float> magazine_additional_powers;
    static inline std::vector<float> scope_additional_fire_rates;
    static inline std::vector<float> barrel_additional_fire_rates;
    static inline std::vector<float> body_additional_fire_rates;
    static inline std::vector<float> magazine_additional_fire_rates;
    static inline std::vector<float> scope_additional_ranges;
    static inline std::vector<float> barrel_additional_ranges;
    static inline std::vector<float> body_additional_ranges;
    static inline std::vector<float> magazine_additional_ranges;
    static inline float screwdriver_xp_button_increase_amount;
    static inline int game_start_skip_ads_amount;

    // Screws, take-apart gates and merging.
    static inline float double_hand_screw_power_coefficient;
    static inline std::vector<int> gun_part_gate_controller_new_needed_count_amounts;
    // Can be negative: the default is -1, as for gun_strova_area_max_amount. Test for that before
    // using either as a count.
    static inline int gun_part_gate_controller_max_amount;
    static inline std::vector<int> gun_strova_area_needed_count;
    static inline int gun_strova_area_max_amount;
    // May be empty, as may additional_gun_part_level_changes, so test before taking a first or
    // last entry.
    static inline std::vector<int> additional_gun_parts_popup_shown_levels;
    static inline int additional_gun_parts_popup_max_level;
    static inline float merge_area_created_object_move_time;
    static inline int additional_gun_part_watch_amount;
    static inline std::vector<int> additional_gun_part_level_changes;
    static inline int additional_gun_parts_skip_ads_amount;

    // Gloves, offers and upgrade buttons.
    static inline std::vector<float> glove_additional_screw_powers;
    static inline std::vector<float> glove_additional_screw_rates;
    static inline std::vector<float> glove_additional_incomes;
    // A vector<bool> packs its entries into bits, so an entry cannot be bound to a bool&; read it
    // by value.
    static inline std::vector<bool> glove_popup_shown_stats;
    static inline int glove_popup_frequency;
    static inline float glove_fill_percentage_each_level;
    static inline int glove_panel_needed_skip_ads_amount;
    static inline std::vector<int> skill_gate_popup_shown_levels;
    static inline float skill_gate_popup_increase_amount;
    static inline int skill_gate_panel_needed_skip_ads_amount;
    static inline bool show_incremental_rewarded_fields;
    static inline int incremental_max_adjacent_skip_ads_amount;
    static inline int screw_rate_incremental_needed_skip_ads_amount;
    static inline int screw_power_incremental_needed_skip_ads_amount;
    static inline int income_incremental_needed_skip_ads_amount;
    static inline int screw_xp_incremental_needed_skip_ads_amount;
    static inline bool show_dps_panel_on_shooting_phase;

    // Plinko.
    static inline std::vector<float> plinko_bag_earning_amounts;
    static inline float plinko_destroyed_collectable_earning_amount;
    static inline int plinko_min_earning_amount;
    static inline std::vector<int> add_bag_button_prices;
    static inline int plinko_bottom_box_required_ball;
    static inline int plinko_boost_saved_coin_level;
    static inline int plinko_safe_check_time;
    static inline std::vector<int> plinko_bag_placement_area_unlock_levels;
    static inline int plinko_bag_max_level;

    // Keys that configurations may still hold, though nothing is tuned by them.
    static inline std::vector<float> gun_part_gate_controller_needed_amounts;
    static inline int incremental_needed_skip_ads_amount;
    static inline int double_hand_panel_needed_skip_ads_amount;
    static inline int auto_merge_skip_ads_amount;
    static inline int add_slot_skip_ads_amount;
    static inline std::vector<int> add_slot_prices;
    static inline int auto_merge_reward_count;
    static inline int add_bag_button_max_click_amount;

private:
    // Meant to run once for an object. A second call would find instance already set and destroy
    // the very object that holds the place.
    void OnCreate() override;
    void WriteUpgrades() const;
    void WriteLevelEndRows() const;
};
