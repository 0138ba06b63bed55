/*
 * Checks how the saved player record is created, repaired, trimmed and restored. The tests start
 * the game with chosen fields or tamper with its SQLite file, start it again, and compare the
 * stored record with the expected one. Some values are also stored under keys of their own, and
 * those must agree with the record. Direct edits are made after Close and before the next start,
 * so that the game reads them from the file.
 */
#include <SQLiteCpp/Database.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/item_variable_manager.h"
#include "support/game_test.h"

using testing::HasSubstr;

namespace {

class RecordTest : public GameTest {
protected:
    // Opens a second connection for one statement and closes it again. Without the create flag a
    // missing file throws instead of becoming an empty database, and an SQL error throws too, so a
    // bad edit cannot pass unnoticed.
    void RunSql(const std::string& sql) {
        SQLite::Database{folder.PathOf("save.db"), SQLite::OPEN_READWRITE}.exec(sql);
    }
};

TEST_F(RecordTest, AFirstStartSavesTheDefaultRecordAndItsCopies) {
    config["game_start_skip_ads_amount"] = "7";
    Launch();
    const std::string firstGlove = Controller().itemVariableManager->gloves.front().GetUniqueItemID();
    EXPECT_EQ(Saved().skipAdAmount, 7);
    EXPECT_EQ(Saved().selectedGloveID, firstGlove);
    EXPECT_TRUE(Saved().IsItemOwned(firstGlove));
    EXPECT_EQ(SaveStore::Load("Level"), 1);
    EXPECT_EQ(SaveStore::Load("TutorialPlayed"), false);
    // This counts the fields of the stored object, so adding or removing a field of the record
    // means changing the number here.
    EXPECT_EQ(SaveStore::Load("PlayerData").size(), 48u);
}

TEST_F(RecordTest, ASceneStartClearsWhatBelongedToTheLastLevel) {
    Launch(
        R"("totalCollectable": 30, "runnerSessionCollectable": 5, "plinkoSessionCollectable": 6, "startScrewXp": 3,
              "sessionScrewXp": 90, "skillGatePopupShownLevel": 1, "eventKey": "abc")");
    // The session amounts 5 and 6 are dropped and not banked, or the sum would be 41. The session
    // XP goes back to its starting 3.
    EXPECT_EQ(Saved().GetSessionAndTotalCollectable(), 30);
    EXPECT_EQ(Saved().sessionScrewXp, 3);
    EXPECT_EQ(Saved().skillGatePopupShownLevel, 0);
    EXPECT_EQ(Saved().eventKey, "");
}

TEST_F(RecordTest, AnImpossibleFieldTakesItsDefaultAndTheRestIsKept) {
    // Each value is valid JSON that the field cannot take: a level below 1, a fraction for a whole
    // number, or 1e300, which is a fine double but lies far past a float's range of about 3.4e38.
    const std::pair<const char*, const char*> cases[] = {{"level", "0"},
                                                         {"incomeLevel", "\"two\""},
                                                         {"screwdriverRateLevel", "1.5"},
                                                         {"highestDPS", "null"},
                                                         {"gloveFillAmount", "1e300"},
                                                         {"soundEnabled", "0"},
                                                         {"gameZonePlacedBagIndexes", "[1, \"x\"]"}};
    for (const auto& [field, value] : cases) {
        SCOPED_TRACE(field);
        Launch();
        // The default has to be read before the second launch puts the bad value in its place.
        const nlohmann::json fallback = SaveStore::Load("PlayerData")[field];
        Launch(std::string{"\"totalCollectable\": 12.5, \""} + field + "\": " + value);
        EXPECT_THAT(TakeWarnings(), HasSubstr(field));
        EXPECT_EQ(SaveStore::Load("PlayerData")[field], fallback);
        // The neighbouring field shows that one bad value does not cost the whole record. 12.5 is
        // exact in binary, so plain equality works.
        EXPECT_EQ(Record().totalCollectable, 12.5f);
    }
}

TEST_F(RecordTest, OverlongListsAreCutToWhatTheGameUses) {
    const auto repeated = [](const std::string& entry) {
        // Each copy brings its own leading comma, so the result can follow straight after an entry
        // inside a JSON list.
        std::string entries;
        for (int i = 0; i < 200'000; ++i) entries += ", " + entry;
        return entries;
    };
    Launch();
    const std::vector<ItemVariable>& gloves = Controller().itemVariableManager->gloves;
    // The ids are copied out because `gloves` refers into this launch's controller, and the next
    // launch needs them.
    const std::string first = gloves[0].GetUniqueItemID(), second = gloves[1].GetUniqueItemID();
    Launch(fmt::format(R"("level": 9, "gameZonePlacedBagIndexes": [-1, -1, 2, 0, 1, 3{}],
        "initialZonePlacedBagIndexes": [4{}], "ownedItems": ["{}"{}, "{}", "{}"])",
                       repeated("5"), repeated("-1"), first, repeated(R"("unknown")"), second, first));
    const std::string warnings = TakeWarnings();
    for (const char* list : {"gameZonePlacedBagIndexes", "initialZonePlacedBagIndexes", "ownedItems"})
        EXPECT_THAT(warnings, HasSubstr(list));
    // The extra entries go and the first six stay, while the short list below is held to eight,
    // its 4 followed by seven of the -1 entries.
    EXPECT_EQ(Saved().gameZonePlacedBagIndexes, (std::vector{-1, -1, 2, 0, 1, 3}));
    EXPECT_EQ(Saved().initialZonePlacedBagIndexes, (std::vector{4, -1, -1, -1, -1, -1, -1, -1}));
    // Unknown and repeated ids are dropped instead of the list being cut at a length: the second
    // glove survives although 200,000 unknown entries stand before it.
    EXPECT_EQ(Saved().ownedItems, (std::vector{first, second}));
}

TEST_F(RecordTest, AnUnreadableRecordIsSetAsideForTheLastGoodCopy) {
    Launch(R"("level": 7, "totalCollectable": 80)");
    Close();
    // An array is still valid JSON, but it is no record, so the whole value has to be rejected.
    RunSql("UPDATE store SET value = '[\"lost\"]' WHERE key = 'PlayerData'");
    Launch();
    EXPECT_EQ(Record().level, 7);
    EXPECT_EQ(Record().totalCollectable, 80);
    EXPECT_THAT(folder.Read("save.db.unreadable-1"), HasSubstr("[\"lost\"]"));
}

TEST_F(RecordTest, TheRecordAndItsCopiesAreSavedTogetherOrNotAtAll) {
    LaunchAtLevel(3);
    Close();
    // The trigger lives in the database file and so outlasts this connection. It fires on inserts,
    // not on plain updates, and its pattern needs the JSON to have no space after the colon.
    RunSql(
        "CREATE TRIGGER refuse BEFORE INSERT ON store WHEN NEW.key = 'PlayerData' AND NEW.value LIKE "
        "'%\"level\":4%' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    Launch();
    Controller().LoadNextLevel();
    Close();
    EXPECT_THAT(TakeErrors(), HasSubstr("refused"));

    Boot();
    // The separate level copy must have been rolled back with the refused record. If it were
    // written on its own, it would say 4 here.
    EXPECT_EQ(PlayerData::SavedLevel(), 3);
    EXPECT_EQ(Saved().level, 3);
}

} // namespace
