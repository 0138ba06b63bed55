#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "whole_game/process.h"

using nlohmann::json;

// Starts the real programs, with a data folder and a configuration of the test's own.
class ProgramTest : public testing::Test {
protected:
    // Commands. Each first writes `config` into its file.
    Arguments Boltline() const { return Arguments{gamePath} + FolderOptions(); }
    Arguments Playtest() const { return Arguments{PLAYTEST} + FolderOptions(); }

    // Lets the automated player play from a new record, expects no problem, and returns its report.
    json Play(const Arguments& options) const;
    // Starts the game and closes it as soon as a level is up. Returns what it wrote to stderr.
    std::string OpenAndClose(const Arguments& command) const;
    // From now on the game is an installed copy, whose assets the test may change.
    void Install();

    // All that is stored in a save file, by key. Null while it cannot be read.
    static json ReadSave(const std::string& path);
    json Save() const { return ReadSave(folder.PathOf("data/save.db")); }
    std::vector<json> Events(const std::string& name) const;

    TempFolder folder;
    json config{{"loading_screen_time", 0}};
    std::string gamePath = BOLTLINE;

private:
    Arguments ConfigOption() const;
    Arguments FolderOptions() const;
};
