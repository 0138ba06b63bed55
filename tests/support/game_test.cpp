/*
 * Builds the whole game around a test: a configuration, a save in a temporary folder and levels
 * made from the fixture's strings. Boot creates these parts in order, Launch also runs the game
 * until its level can be played, and Close takes the parts down in reverse. What a test sets in
 * `config`, `pieces` or `ending` takes effect at the next Boot.
 */
#include "support/game_test.h"

#include <fmt/core.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "content/levels/piece.h"
#include "content/track_layout.h"
#include "core/level_manager.h"

using nlohmann::json;

namespace {

void WriteIntoRecord(const std::string& fields) {
    const json changes = json::parse("{" + fields + "}");
    json record = SaveStore::Load(PlayerData::PLAYER_DATA_KEY);
    // Set before the update, so that a "tutorialPlayed" given in the fields wins over the one
    // derived from the level. Level 5 gives true, level 1 false.
    if (changes.contains("level")) record["tutorialPlayed"] = changes["level"] > 1;
    record.update(changes);
    // The level and the tutorial flag are also saved under keys of their own, which have to agree
    // with the record.
    SaveStore::Save({{PlayerData::PLAYER_DATA_KEY, record},
                     {PlayerData::LEVEL_KEY, record.value("level", json(1))},
                     {PlayerData::TUTORIAL_PLAYED_KEY, record.value("tutorialPlayed", json(false))}});
}

} // namespace

void GameTest::Boot(const std::string& record) {
    Close();
    json keys = json::object();
    // Each value is parsed as JSON, so a string needs its own quotes, and malformed text throws.
    for (const auto& [key, value] : config) keys[key] = json::parse(value);
    remoteConfig.emplace(keys.dump());
    store.emplace(folder.Path(), PlayerData::IsUsable);
    // Has to come after the store is opened and before the game is made, which is to find the
    // changed record.
    if (!record.empty()) WriteIntoRecord(record);

    const LevelSource bareLevels = [tutorial = BareLevel(Track::TUTORIAL_ENTRANCE_Z),
                                    other = BareLevel(Track::ENTRANCE_Z)](const std::string& fileName) {
        return fileName == TUTORIAL_FILE ? tutorial : other;
    };
    game.emplace(1, levels ? levels : bareLevels);
}

void GameTest::Launch(const std::string& record) {
    Boot(record);
    WaitForLevel();
}

void GameTest::WaitForLevel() {
    const auto stands = [] {
        // While a load is pending the old level may still be there, so that is ruled out first.
        return !Scene::IsLoadPending() && GameController::instance && LevelManager::instance->currentLevel;
    };
    // Throws because a failed assertion would only leave this function and let the test run on
    // without a level.
    if (!RunUntil(stands)) throw std::runtime_error{"The level never came: " + TakeErrors()};
    // Nothing can be pressed until the curtain has opened.
    for (const Ref<Object> curtain = Scene::Root().Find("Curtain"); curtain;) Step();
}

void GameTest::Close() {
    game.reset();
    store.reset();
    remoteConfig.reset();
}

void GameTest::StartAfresh() {
    Close();
    // The store is closed by now, so nothing holds the folder's files.
    std::filesystem::remove_all(folder.Path());
}

Ref<Object> GameTest::Place(const std::string& text) {
    const json parsed = json::parse(text);
    Fields fields{parsed};
    const Piece piece = ReadPiece(fields);
    // The piece is built under a holder inside the level. Only the holder's first child is
    // returned, even if the piece adds more.
    const Ref<Object> holder = Object::Instantiate([&](Object& root) { piece.AddTo(root); },
                                                   {.parent = LevelManager::instance->currentLevel});
    Step();
    return holder->Child(0);
}

PlayerData GameTest::Saved() {
    PlayerData record;
    record.Load();
    return record;
}

std::string GameTest::BareLevel(float entranceZ) const {
    const std::string entrance = fmt::format(R"({{"piece": "entrance", "z": {}}})", entranceZ);
    // The comma is added only if there are pieces, since JSON allows no empty entry. An `ending`
    // replaces the entrance, and `entranceZ` then has no effect.
    return fmt::format(R"({{"name": "Bare", "pieces": [{}{}{{"piece": "crafting_zone", "z": {}}}, {}]}})",
                       pieces, pieces.empty() ? "" : ", ", Track::CRAFTING_ZONE_Z,
                       ending.empty() ? entrance : ending);
}
