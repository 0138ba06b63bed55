/*
 * Builds the game from a command line and turns its outcome into an exit code. Default paths are
 * worked out first and the command line may replace them; then one function creates the services,
 * the window and the game and runs the main loop. An exception that leaves that function is logged
 * and gives the failure code.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <random>

#include "content/game.h"
#include "core/data/player_data.h"
#include "engine/audio/open_al_device.h"
#include "engine/platform/log.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/rumble_haptics.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/storage/save_store.h"
#include "publisher/local_ad_service.h"
#include "publisher/local_analytics.h"
#include "publisher/local_remote_config.h"

namespace {

struct Options {
    std::string dataDir, configFile;
    bool configIsRequired = false;
};

// An empty variable counts as unset. With HOME=/home/me and no XDG_DATA_HOME the result is
// /home/me/.local/share; without HOME as well, the path is relative to the working directory.
std::string UserFolder(const char* variable, const std::string& underHome) {
    if (const char* folder = std::getenv(variable); folder && *folder) return folder;
    const char* home = std::getenv("HOME");
    return fmt::format("{}/{}", home ? home : ".", underHome);
}

// Locals are destroyed in reverse order, so the game goes first, and the renderer goes before the
// window it was built on.
int Play(const Options& options) {
    LocalRemoteConfig config{options.configFile, options.configIsRequired};
    SaveStore store{options.dataDir, PlayerData::IsUsable};
    Log::OpenFile(options.dataDir + "/boltline.log");
    LocalAnalytics analytics{options.dataDir};
    LocalAdService ads;

    Window window{"Boltline"};
    window.SetIcon(Bitmap::FromSvg("icons/app.svg"));
    Renderer renderer{window};
    OpenAlDevice audio;
    RumbleHaptics haptics;

    Game game{std::random_device{}()};
    RunMainLoop(Engine::Current(), window, renderer);
    return Engine::Failure() ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    Options options{.dataDir = UserFolder("XDG_DATA_HOME", ".local/share") + "/boltline",
                    .configFile = UserFolder("XDG_CONFIG_HOME", ".config") + "/boltline/remote-config.json"};

    CLI::App app{
        "Boltline: unscrew the road, merge the parts into guns, and shoot your way to the peg board."};
    app.add_option("--data-dir", options.dataDir, "Where the save, the analytics events and the log are kept")
        ->type_name("DIR")
        ->capture_default_str();
    const CLI::Option* config =
        app.add_option("--config", options.configFile, "A JSON object of tuning values")
            ->type_name("FILE")
            ->capture_default_str();
    app.set_version_flag("--version", "Boltline " BOLTLINE_VERSION);
    app.failure_message(CLI::FailureMessage::help);
    // Returns from main on a bad argument, and also after --help or --version, so nothing below
    // runs then.
    CLI11_PARSE(app, argc, argv);
    // The path alone cannot tell a typed --config from the default, so the number of uses decides.
    options.configIsRequired = config->count() > 0;

    try {
        return Play(options);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
