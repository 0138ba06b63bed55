#include <csignal>
#include <filesystem>

#include "engine/scene/random.h"
#include "whole_game/program_test.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class SaveTest : public ProgramTest {
protected:
    // From a copy, since reading a save also mends its log, and that is the game's job here.
    json SaveAsLeft() const {
        const TempFolder copy;
        fs::copy(folder.PathOf("data"), copy.Path());
        return ReadSave(copy.PathOf("save.db"));
    }

    // The game's own record, as it was when the level opened.
    void ExpectOpenedAt(const json& saved) const {
        const json opened = ReadSave(folder.PathOf("data/save.good.db"));
        for (const char* field : {"level", "totalCollectable", "gameZonePlacedBagIndexes"}) {
            EXPECT_EQ(opened.at("PlayerData").at(field), saved.at("PlayerData").at(field)) << field;
        }
    }

    void KillAfterAnotherLevel(double seconds) const {
        const size_t before = Events("level_completed").size();
        Process playtest{Playtest() + Arguments{"--levels", "1000"}};
        ASSERT_TRUE(Eventually([&] { return Events("level_completed").size() > before; }));
        Sleep(seconds);
        playtest.Signal(SIGKILL);
        ASSERT_EQ(playtest.Wait(), -SIGKILL) << playtest.Output() << playtest.Errors();
    }
};

TEST_F(SaveTest, AKilledGameReopensAtTheLastSavedLevelAndMoney) {
    RandomStream random{1};
    for (int kill = 0; kill < 12; ++kill) {
        // Every other one falls close to the change of level, when most is being written.
        ASSERT_NO_FATAL_FAILURE(KillAfterAnotherLevel(random.Float(0, kill % 2 ? 0.01f : 0.3f)));

        const json saved = SaveAsLeft();
        const int level = saved.at("PlayerData").at("level");
        EXPECT_EQ(saved.at("Level"), level);
        EXPECT_EQ(saved.at("TutorialPlayed"), saved["PlayerData"]["tutorialPlayed"]);
        // A level's completion is reported just before it is saved, and the next one's start after.
        EXPECT_GE(level, Events("level_started").back()["level"].get<int>());
        EXPECT_LE(level, Events("level_completed").back()["level"].get<int>() + 1);

        EXPECT_EQ(OpenAndClose(Boltline()), "");
        ExpectOpenedAt(saved);
    }
}

TEST_F(SaveTest, ADamagedSaveIsSetAsideAndTheLastGoodCopyUsed) {
    ASSERT_EQ(Process(Playtest() + Arguments{"--levels", "2"}).Wait(), 0);
    const json saved = SaveAsLeft();
    ASSERT_EQ(saved.at("Level"), 3);
    const std::string bytes = folder.Read("data/save.db");

    int number = 0;
    for (const std::string& damaged :
         {std::string{}, bytes.substr(0, bytes.size() / 2), std::string(9000, 'x')}) {
        const std::string aside = "data/save.db.unreadable-" + std::to_string(++number);
        folder.Write("data/save.db", damaged);
        EXPECT_THAT(OpenAndClose(Boltline()), HasSubstr(aside));
        EXPECT_TRUE(folder.Read(aside) == damaged) << aside;
        ExpectOpenedAt(saved);
    }
}

} // namespace
