#pragma once

#include <map>

#include "content/game.h"
#include "core/game_controller.h"
#include "core/panels/panel_manager.h"
#include "engine/scene/scene.h"
#include "engine/storage/save_store.h"
#include "publisher/local_remote_config.h"
#include "support/engine_test.h"
#include "support/recorders.h"
#include "support/temp_folder.h"

// The real game with its scenes and its save store, and recorders for what lies outside it.
// Set `config` and `pieces`, then Launch.
class GameTest : public SteppedTest {
protected:
    // Starts the game, or closes and starts it again, and runs it until the level stands.
    // `record` holds fields that are first written into the save: R"("level": 5, "soundEnabled": false)".
    // A level above 1 counts as past the tutorial.
    void Launch(const std::string& record = "");
    void LaunchAtLevel(int level) { Launch("\"level\": " + std::to_string(level)); }
    // Runs until the scene that is being loaded and its level stand.
    void WaitForLevel();
    void Close();
    // Closes the game and wipes its save: the next launch is a new player's.
    void StartAfresh();

    // The press on the start screen.
    void StartLevel() { Tap(Vec2{540, 900}); }
    // Adds a piece, written as in a level file, to the level that is being played.
    Ref<Object> Place(const std::string& piece);

    static GameController& Controller() { return *GameController::instance; }
    // The record as it stands in the save.
    static PlayerData Saved();

    // Anywhere in the scene, active or not.
    template <class T>
    static Ref<T> Find() {
        return Scene::Root().GetInChildren<T>();
    }

    // Keys of the configuration, with their values as JSON. No offer gets in a test's way unless it asks.
    std::map<std::string, std::string> config{{"loading_screen_time", "0"},
                                              {"skill_gate_popup_shown_levels", R"("")"},
                                              {"additional_gun_parts_popup_shown_levels", R"("")"}};
    // Every level holds these, written as in a level file and joined by commas, and then `ending`.
    std::string pieces;
    // If empty: the entrance, where the level's file would have it.
    std::string ending;
    // Where the level files come from, if not from `pieces`.
    LevelSource levels;

    TempFolder folder;
    RecordedAds ads;
    RecordedAnalytics analytics;
    RecordedAudio audio;
    RecordedHaptics haptics;

    // Opens the save and makes the game, without a step.
    void Boot(const std::string& record = "");

private:
    std::string BareLevel(float entranceZ) const;

    std::optional<LocalRemoteConfig> remoteConfig;
    std::optional<SaveStore> store;
    std::optional<Game> game;
};
