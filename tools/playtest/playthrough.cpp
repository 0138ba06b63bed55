/*
 * Sets up a whole game without a player's devices and moves it on one step at a time. Each step
 * runs the scripted ads, then the game, then those who watch the result. A window and renderer
 * exist only when frames are measured or photographed; otherwise the game steps without drawing.
 */
#include "playthrough.h"

#include <nlohmann/json.hpp>

#include "core/data/player_data.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/audio/silent_audio_device.h"
#include "engine/platform/log.h"
#include "engine/platform/screen.h"
#include "engine/scene/game_time.h"

namespace {

constexpr glm::ivec2 TALL_WINDOW{540, 1260};

// Level and flag go both into the record and under keys of their own, and the two copies must
// agree. Level 1 leaves the tutorial to be played; from level 2 on it counts as done.
void WriteRecordAtLevel(int level) {
    const bool tutorialPlayed = level > 1;
    SaveStore::Save({{PlayerData::PLAYER_DATA_KEY, {{"level", level}, {"tutorialPlayed", tutorialPlayed}}},
                     {PlayerData::LEVEL_KEY, level},
                     {PlayerData::TUTORIAL_PLAYED_KEY, tutorialPlayed}});
}

std::unique_ptr<LocalRemoteConfig> ReadConfig(const std::string& file) {
    return file.empty() ? std::make_unique<LocalRemoteConfig>()
                        : std::make_unique<LocalRemoteConfig>(file, true);
}

std::unique_ptr<AudioDevice> OpenAudio(bool records) {
    if (records) return std::make_unique<RecordingAudioDevice>();
    return std::make_unique<SilentAudioDevice>();
}

} // namespace

// Members are built in the order the header declares them, so the game comes last and is destroyed
// first, while the audio device and window it may use still exist.
Playthrough::Playthrough(const Options& options)
    : store(options.dataDir, PlayerData::IsUsable),
      referee(options.dataDir),
      config(ReadConfig(options.configFile)),
      audio(OpenAudio(!options.soundFile.empty())),
      game(options.seed) {
    Log::OpenFile(options.dataDir + "/boltline.log");
    if (options.fromLevel > 0) WriteRecordAtLevel(options.fromLevel);
    if (options.tallScreen) Screen::FitWindow(TALL_WINDOW);
    if (options.benchmark || !options.screenshotDir.empty()) OpenWindow(options);
}

Playthrough::~Playthrough() = default;

void Playthrough::OpenWindow(const Options& options) {
    window.emplace(Window::Offscreen{options.tallScreen ? TALL_WINDOW : Window::DEFAULT_SIZE});
    renderer.emplace(*window);
    if (!options.screenshotDir.empty()) photographer.emplace(*window, *renderer, options.screenshotDir);
    if (options.benchmark) benchmark.emplace(*window, *renderer);
}

void Playthrough::Step() {
    // A video that ends now has reported before the game takes its step.
    ads.Step();
    if (benchmark) {
        benchmark->MeasureFrame(game);
    } else {
        game.Step();
    }
    referee.Watch();
    if (photographer) photographer->Watch();
}

void Playthrough::Wait(float seconds) {
    // Part of a step counts as a whole one: at sixty a second, 0.01 seconds is 0.6 steps and takes
    // one.
    for (int step = 0; step < seconds * Time::STEPS_PER_SECOND; ++step) Step();
}

void Playthrough::WriteSound(const std::string& path) const {
    // Throws std::bad_cast unless the options named a sound file, since only then is the device a
    // recording one.
    dynamic_cast<const RecordingAudioDevice&>(*audio).WriteWav(path);
}
