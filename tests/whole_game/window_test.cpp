#include "whole_game/program_test.h"
#include "whole_game/virtual_display.h"

namespace {

constexpr Vec2 ROAD{0, 250}, FAR_RIGHT{520, 250}, PAUSE_BUTTON{-448, 868}, CONTINUE_BUTTON{0, 40};
// The pause card's settings button, where the settings card has its own way back.
constexpr Vec2 SETTINGS_BUTTON{0, -155}, SOUND_SWITCH{218, 280};

// All that the test sees of the game is its save and its events.
class WindowTest : public ProgramTest {
protected:
    // A slow ride past money that only a runner at the right edge picks up.
    void InstallWithMoneyOnTheRight() {
        Install();
        config["first_phase_speed"] = 2;
        json pieces{{{"piece", "crafting_zone"}, {"z", 150}}, {{"piece", "entrance"}, {"z", 290}}};
        for (int z = 10; z < 140; z += 2) pieces.push_back({{"piece", "money"}, {"x", 3.5}, {"z", z}});
        folder.Write("share/boltline/levels/tutorial.json",
                     json{{"name", "Keep Right"}, {"theme", "meadow"}, {"pieces", pieces}}.dump());
    }

    json Saved(const std::string& field) const {
        json save;
        Eventually([&] { return (save = Save()).contains("PlayerData"); });
        return save.at("PlayerData").at(field);
    }

    float RunMoney() const { return Saved("runnerSessionCollectable"); }

    // A card that is still popping up may miss a click, so a player tries again.
    static bool RepeatUntil(const std::function<void()>& act, const std::function<bool()>& hasWorked) {
        return Eventually([&] {
            act();
            return Eventually(hasWorked, 1);
        });
    }

    // In a level, the only way to that switch is through the pause card. Flipping it saves the record.
    bool PauseAndFlipSound() const {
        const json before = Saved("soundEnabled");
        const auto click = [this] {
            for (const Vec2& point : {PAUSE_BUTTON, SETTINGS_BUTTON, SOUND_SWITCH}) display.Click(point);
        };
        return RepeatUntil(click, [&] { return Saved("soundEnabled") != before; });
    }

    bool Continue() const {
        const float before = RunMoney();
        const auto click = [this] {
            for (const Vec2& point : {SETTINGS_BUTTON, CONTINUE_BUTTON}) display.Click(point);
        };
        return RepeatUntil(click, [&] { return RunMoney() > before; });
    }

    VirtualDisplay display;
};

TEST_F(WindowTest, APlayerStartsSteersPausesAndCloses) {
    InstallWithMoneyOnTheRight();
    Process game{display.Environment() + Boltline()};
    ASSERT_TRUE(Eventually([&] { return Save().contains("PlayerData") || !game.IsRunning(); }));
    ASSERT_TRUE(display.FindWindow("Boltline")) << game.Errors();
    EXPECT_TRUE(display.WindowHasIcon());
    EXPECT_THAT(Events("level_started"), testing::IsEmpty());

    ASSERT_TRUE(RepeatUntil([&] { display.Click(ROAD); }, [&] { return !Events("level_started").empty(); }));
    ASSERT_TRUE(Eventually([&] { return Saved("sessionScrewXp") > 0; }));
    EXPECT_EQ(RunMoney(), 0);
    ASSERT_TRUE(RepeatUntil([&] { display.Drag(ROAD, FAR_RIGHT); }, [&] { return RunMoney() > 0; }));

    ASSERT_TRUE(PauseAndFlipSound());
    const float moneyAtPause = RunMoney();
    // Back on the pause card, for long enough that a runner that had not stopped would pick up more.
    display.Click(SETTINGS_BUTTON);
    Sleep(3);
    ASSERT_TRUE(PauseAndFlipSound());
    EXPECT_EQ(RunMoney(), moneyAtPause);
    ASSERT_TRUE(Continue());

    display.CloseWindow();
    ASSERT_TRUE(Eventually([&] { return !game.IsRunning(); }));
    EXPECT_EQ(game.Wait(), 0) << game.Errors();
    ASSERT_EQ(Events("level_started").size(), 1u);
    EXPECT_EQ(Events("level_started")[0]["params"]["level_name"], "Tutorial Level");
}

} // namespace
