/*
 * Checks that the save store keeps what it was given through restarts, damaged files, failed
 * writes and a killed process. The fixture opens a store in a temporary folder and reaches it
 * through static calls, so its level helpers need Open first; a second Open acts as a restart.
 * What reached the disk is read through a separate SQLite connection, since the store can answer
 * from memory.
 */
#include "engine/storage/save_store.h"

#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/storage/folder_lock.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

class SaveStoreTest : public SteppedTest {
protected:
    void Open() {
        store.reset();
        store.emplace(folder.Path(), [](const std::string& key, const nlohmann::json& value) {
            // Only an object passes for "Record", so a stored [] there makes the save count as
            // unreadable.
            return key != "Record" || value.is_object();
        });
    }

    static void SaveLevel(int level) { SaveStore::Save({{"Level", level}, {"Record", {{"level", level}}}}); }

    // The level, which the record and its mirror must agree on.
    static int SavedLevel() {
        EXPECT_EQ(SaveStore::Load("Record")["level"], SaveStore::Load("Level"));
        return SaveStore::LoadInt("Level", 0);
    }

    SQLite::Database Connect() const { return {folder.PathOf("save.db"), SQLite::OPEN_READWRITE}; }

    int LevelOnDisk() const {
        return Connect().execAndGet("SELECT value FROM store WHERE key = 'Level'").getInt();
    }

    // Another process saves level after level, and says so each time, until it is killed. Returns the last
    // level that it said was saved.
    int PlayUntilKilled(int saves) {
        int pipeEnds[2];
        EXPECT_EQ(pipe(pipeEnds), 0);
        const pid_t game = fork();
        if (game == 0) SaveForever(pipeEnds[1]);
        // With the parent's own write end open, read would never return 0 after the child's death
        // and the loop would hang.
        close(pipeEnds[1]);
        int level = 0;
        while (read(pipeEnds[0], &level, sizeof level) > 0) {
            // Reports already in the pipe are still read after the kill, so level ends at the last
            // one sent.
            if (--saves == 0) kill(game, SIGKILL);
        }
        // Once this returns the child is gone, and with it its hold on the folder.
        waitpid(game, nullptr, 0);
        close(pipeEnds[0]);
        return level;
    }

    // noexcept ends the child on an exception, which would otherwise climb into its copy of the
    // test runner.
    [[noreturn]] void SaveForever(int report) noexcept {
        Open();
        for (int level = SaveStore::LoadInt("Level", 0) + 1;; ++level) {
            SaveLevel(level);
            if (write(report, &level, sizeof level) < 0) _exit(1);
            if (level % 7 == 0) SaveStore::KeepGoodCopy();
        }
    }

    // Declared before the store, so that the store is destroyed first.
    TempFolder folder;
    std::optional<SaveStore> store;
};

TEST_F(SaveStoreTest, ValuesAndPreferencesOutliveTheGame) {
    Open();
    EXPECT_FALSE(SaveStore::Has("Level"));
    SaveStore::Save({{"Level", 4}, {"Played", true}, {"Huge", 1LL << 40}});
    SaveStore::SetPreference("Level", 9);

    Open();
    EXPECT_EQ(SaveStore::LoadInt("Level", 1), 4);
    EXPECT_EQ(SaveStore::Preference("Level", 1), 9);
    EXPECT_TRUE(SaveStore::LoadBool("Played", false));
    // A value of the wrong type, or too big for an int like 2^40, gives the default. The 4 must
    // not pass for true either.
    EXPECT_EQ(SaveStore::LoadInt("Played", -1), -1);
    EXPECT_EQ(SaveStore::LoadInt("Huge", -1), -1);
    EXPECT_FALSE(SaveStore::LoadBool("Level", false));
    EXPECT_EQ(TakeWarnings(), "");
}

TEST_F(SaveStoreTest, UnreadableSaveIsSetAsideAndTheGoodCopyUsed) {
    const auto cutTo = [this](size_t bytes) {
        std::filesystem::resize_file(folder.PathOf("save.db"), bytes);
    };
    const std::function<void()> damages[] = {
        [&] { cutTo(0); },
        [&] { cutTo(1); },
        [&] { cutTo(6000); },
        [&] { folder.Write("save.db", std::string(9000, 'x')); },
        [&] { Connect().exec("DROP TABLE store"); },
        [&] { Connect().exec("UPDATE store SET value = '{\"lev' WHERE key = 'Level'"); },
        [&] { Connect().exec("UPDATE store SET value = '[]' WHERE key = 'Record'"); },
    };
    Open();
    SaveLevel(3);
    // The good copy stays at level 3; the level 4 saved in each round is what the damage costs.
    SaveStore::KeepGoodCopy();

    int number = 0;
    for (const auto& damage : damages) {
        const std::string aside = "save.db.unreadable-" + std::to_string(++number);
        SCOPED_TRACE(aside);
        SaveLevel(4);
        store.reset();
        damage();
        const std::string damaged = folder.Read("save.db");

        Open();
        EXPECT_EQ(SavedLevel(), 3);
        EXPECT_EQ(LevelOnDisk(), 3);
        EXPECT_THAT(TakeWarnings(), HasSubstr(aside));
        EXPECT_TRUE(folder.Read(aside) == damaged);
    }
}

TEST_F(SaveStoreTest, WithNothingReadableTheGameStartsAfreshAndKeepsTheRemains) {
    folder.Write("save.db", "");
    folder.Write("save.db-wal", "the latest commits");
    folder.Write("save.good.db", "garbage");
    Open();
    EXPECT_FALSE(SaveStore::Has("Level"));
    // The log moves along with its database and keeps -wal at the end, where SQLite looks for it.
    EXPECT_EQ(folder.Read("save.db.unreadable-1-wal"), "the latest commits");
    EXPECT_EQ(folder.Read("save.good.db.unreadable-1"), "garbage");
}

TEST_F(SaveStoreTest, FailedWriteChangesNothingOnDiskAndIsTriedAgain) {
    struct Case {
        const char *obstruct, *clear;
    };
    // "Level" is written before "Record", so the second case fails halfway through.
    const Case cases[] = {{"BEGIN IMMEDIATE", "ROLLBACK"},
                          {"CREATE TRIGGER refuse BEFORE UPDATE ON store WHEN new.key = 'Record' "
                           "BEGIN SELECT RAISE(ABORT, 'disk full'); END",
                           "DROP TRIGGER refuse"}};
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.obstruct);
        SaveLevel(1);
        SQLite::Database other = Connect();
        other.exec(c.obstruct);
        SaveLevel(2);
        EXPECT_THAT(TakeErrors(), HasSubstr("could not be saved"));
        // The store goes on with level 2 in memory while the disk keeps level 1: in the second
        // case the "Level" already written is rolled back.
        EXPECT_EQ(SavedLevel(), 2);
        EXPECT_EQ(LevelOnDisk(), 1);

        other.exec(c.clear);
        // Saving an unrelated key also writes the level left over from the failed attempt.
        SaveStore::Save({{"Other", 1}});
        EXPECT_EQ(LevelOnDisk(), 2);
    }
}

TEST_F(SaveStoreTest, UnusableFolderIsRefusedWithAMessage) {
    folder.Write("file", "");
    EXPECT_THAT([&] { SaveStore(folder.PathOf("file/data"), {}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("file/data cannot be written")));

    const FolderLock firstGame(folder.Path());
    EXPECT_THAT([&] { Open(); }, ThrowsMessage<std::runtime_error>(HasSubstr("Another game")));
}

TEST_F(SaveStoreTest, KilledGameLosesNothingThatWasSaved) {
    for (const int saves : {1, 6, 7, 30, 200, 1500}) {
        SCOPED_TRACE(saves);
        const int lastReported = PlayUntilKilled(saves);
        Open();
        // The kill may fall between a commit and its report: with 12 reported, 13 may be on disk,
        // but 11 would be a lost save.
        EXPECT_THAT(SavedLevel(), testing::AnyOf(lastReported, lastReported + 1));
        EXPECT_EQ(TakeWarnings(), "");
        // Closed before the next fork, so that the child can take the folder and inherits no
        // SQLite connection.
        store.reset();
    }
}
