/*
 * Carries out the steps shared by the tests of whole programs: it writes the configuration, runs a
 * command to its end, and reads back the report, save or events. The paths lie in the test's own
 * folder, so commands started one after another share their data.
 */
#include "whole_game/program_test.h"

#include <SQLiteCpp/Database.h>

#include <csignal>
#include <filesystem>
#include <sstream>

json ProgramTest::Play(const Arguments& options) const {
    Process playtest{Arguments{PLAYTEST} + ConfigOption() + options};
    // An ASSERT cannot be used in a function that returns a value, so parsing goes on even after a
    // failure.
    EXPECT_EQ(playtest.Wait(), 0) << testing::PrintToString(options) << " with " << config << "\n"
                                  << playtest.Output() << playtest.Errors();
    return json::parse(playtest.Output());
}

std::string ProgramTest::OpenAndClose(const Arguments& command) const {
    // The good copy is written anew whenever a level opens.
    const auto copyTime = [this] {
        std::error_code ignored;
        return std::filesystem::last_write_time(folder.PathOf("data/save.good.db"), ignored);
    };
    // Read before the game starts, or a quick copy could be missed. A missing file counts as the
    // earliest possible time, so the first copy is later too.
    const auto before = copyTime();
    Process game{command};
    // A game that ends early also ends the wait.
    Eventually([&] { return copyTime() > before || !game.IsRunning(); });
    EXPECT_TRUE(copyTime() > before) << "No level was opened";
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.Errors();
    return game.Errors();
}

void ProgramTest::Install() {
    Process cmake{{CMAKE, "--install", BUILD_FOLDER, "--prefix", folder.Path()}};
    ASSERT_EQ(cmake.Wait(), 0) << cmake.Errors();
    // Only Boltline() follows this path; Playtest() keeps its own program.
    gamePath = folder.PathOf("bin/boltline");
}

json ProgramTest::ReadSave(const std::string& path) try {
    const SQLite::Database database(path);
    SQLite::Statement rows(database, "SELECT key, value FROM store");
    json save = json::object();
    while (rows.executeStep())
        save[rows.getColumn(0).getString()] = json::parse(rows.getColumn(1).getString());
    return save;
} catch (const SQLite::Exception&) {
    // Covers errors of SQLite only. A stored value that is not JSON still throws.
    return {};
}

std::vector<json> ProgramTest::Events(const std::string& name) const {
    std::vector<json> events;
    std::istringstream lines{folder.Read("data/analytics.jsonl")};
    // A last line without its end is still being written.
    for (std::string line; std::getline(lines, line) && !lines.eof();) {
        if (json event = json::parse(line); event["event"] == name) events.push_back(event);
    }
    return events;
}

Arguments ProgramTest::ConfigOption() const {
    folder.Write("config.json", config.dump());
    return {"--config", folder.PathOf("config.json")};
}

Arguments ProgramTest::FolderOptions() const {
    return ConfigOption() + Arguments{"--data-dir", folder.PathOf("data")};
}
