/*
 * Starts the real game under conditions that it must refuse, or must cope with, and checks its
 * exit code and what it writes to stderr. Most refusals go through ExpectRefusal, which demands a
 * single line of error. Tests that change assets call Install first, so that they work on a copy.
 */
#include <csignal>
#include <filesystem>

#include "whole_game/program_test.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::MatchesRegex;

class StartTest : public ProgramTest {
protected:
    static void ExpectRefusal(const Arguments& command, const std::string& reason) {
        Process game{command};
        EXPECT_TRUE(Eventually([&] { return !game.IsRunning(); })) << "It runs on, though " << reason;
        // Does nothing to a game that has ended. One that runs on is killed, so Wait returns at
        // once with -9, which is not EXIT_FAILURE.
        game.Signal(SIGKILL);
        EXPECT_EQ(game.Wait(), EXIT_FAILURE);
        EXPECT_THAT(game.Errors(), AllOf(MatchesRegex("error: [^\n]*\n"), HasSubstr(reason)));
    }
};

TEST_F(StartTest, AnUnknownOptionPrintsTheUsage) {
    Process game{Boltline() + Arguments{"--cheat"}};
    // Above zero, since a death by signal would be negative.
    EXPECT_GT(game.Wait(), 0);
    EXPECT_THAT(game.Errors(), AllOf(HasSubstr("--cheat"), HasSubstr("Usage:"), HasSubstr("--data-dir")));
}

TEST_F(StartTest, AConfigurationFileMustExistAndHoldAnObject) {
    // Spelled out because Boltline() would write a configuration file and pass that one.
    ExpectRefusal({gamePath, "--data-dir", folder.Path(), "--config", "absent.json"},
                  "absent.json does not exist");
    config = json::array({1, 2});
    ExpectRefusal(Boltline(), "config.json is not a JSON object");
}

TEST_F(StartTest, WithoutADisplayItSaysSo) {
    // An empty environment names no display.
    ExpectRefusal(Arguments{"env", "-i"} + Boltline(), "cannot open a display");
}

TEST_F(StartTest, TheDataFolderMustBeWritableAndFree) {
    // The one kind of folder that is closed to the superuser too.
    folder.Write("data", "a file");
    ExpectRefusal(Boltline(), "data cannot be written");

    std::filesystem::remove(folder.PathOf("data"));
    Process firstGame{Boltline()};
    // Once the record is saved, the first game surely holds the folder. Without this wait the
    // second could get there first.
    ASSERT_TRUE(Eventually([&] { return Save().contains("PlayerData"); }));
    ExpectRefusal(Boltline(), "Another game is already using");
    EXPECT_TRUE(firstGame.IsRunning());
}

TEST_F(StartTest, AMissingAssetIsNamed) {
    Install();
    // The needle shows only at the end of a level, but every picture is made before play.
    for (const std::string asset : {"icons/coin.svg", "icons/needle.svg", "shaders/surface.frag"}) {
        const std::string path = folder.PathOf("share/boltline/" + asset);
        std::filesystem::rename(path, path + ".away");
        ExpectRefusal(Boltline(), asset);
        // Put back, so that each round lacks one asset only.
        std::filesystem::rename(path + ".away", path);
    }
}

TEST_F(StartTest, ABrokenLevelWithABrokenFallbackEndsTheGame) {
    Install();
    folder.Write("share/boltline/levels/tutorial.json", "{");
    // Valid JSON, but no object, while the tutorial's text cannot even be parsed. The error must
    // name the tutorial.
    folder.Write("share/boltline/levels/00.json", "[]");
    ExpectRefusal(Boltline(), "tutorial.json");
}

TEST_F(StartTest, WithoutASoundDeviceItWarnsOnceAndPlays) {
    // The variable leaves OpenAL Soft only its file writer. The pattern has to match all of
    // stderr, so a second warning would fail.
    EXPECT_THAT(OpenAndClose(Arguments{"env", "ALSOFT_DRIVERS=wave"} + Boltline()),
                MatchesRegex("warning: No sound device[^\n]*\n"));
}

TEST_F(StartTest, TheInstalledGameRunsFromAnyFolder) {
    Install();
    EXPECT_THAT(folder.Read("share/applications/boltline.desktop"),
                AllOf(HasSubstr("\nExec=boltline\n"), HasSubstr("\nIcon=boltline\n")));
    EXPECT_THAT(folder.Read("share/icons/hicolor/scalable/apps/boltline.svg"), HasSubstr("<svg"));

    // A bare name, which env looks up in the PATH given to it.
    gamePath = "boltline";
    EXPECT_EQ(OpenAndClose(Arguments{"env", "--chdir=/", "PATH=" + folder.PathOf("bin")} + Boltline()), "");
}

} // namespace
