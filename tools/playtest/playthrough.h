#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "benchmark.h"
#include "content/game.h"
#include "engine/platform/haptics.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/storage/save_store.h"
#include "options.h"
#include "photographer.h"
#include "publisher/local_remote_config.h"
#include "referee.h"
#include "scripted_ads.h"

class AudioDevice;

// The game, running as fast as the machine allows, with those who watch it. Players move it on step by step.
class Playthrough {
public:
    explicit Playthrough(const Options& options);
    ~Playthrough();

    // Throws a Problem when the run cannot go on.
    void Step();
    void Wait(float seconds);

    ScriptedAds& Ads() { return ads; }
    const Referee& GetReferee() const { return referee; }
    const std::optional<Benchmark>& GetBenchmark() const { return benchmark; }
    void WriteSound(const std::string& path) const;

private:
    struct NoHaptics : Haptics {
        void Initialize() override {}
        bool SupportsPresets() const override { return true; }
        void Play(Preset) override {}
        void Vibrate(Plain) override {}
    };

    void OpenWindow(const Options& options);

    SaveStore store;
    Referee referee;
    std::unique_ptr<LocalRemoteConfig> config;
    ScriptedAds ads;
    NoHaptics haptics;
    std::unique_ptr<AudioDevice> audio;
    std::optional<Window> window;
    std::optional<Renderer> renderer;
    std::optional<Photographer> photographer;
    std::optional<Benchmark> benchmark;
    Game game;
};
