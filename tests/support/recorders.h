#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/platform/haptics.h"
#include "publisher/ad_service.h"
#include "publisher/analytics_service.h"

// Stand-ins for the outside world, which note what the game asks of them.

class RecordedAds : public AdService {
public:
    struct Request {
        RewardCategory category;
        PlacementSource source;
        std::string item;

        bool operator==(const Request&) const = default;
    };

    bool available = true;
    // If set, every video ends like this before its show call returns.
    std::optional<RewardedResult> outcomeAtOnce;
    std::vector<Request> requests;
    int starts = 0;

    // Ends the video that is showing.
    void Finish(RewardedResult result = RewardedResult::Finished) { Report(result); }

    void Start(const std::string&, bool) override { ++starts; }
    bool IsRewardedAvailable() const override { return available; }
    void ShowRewarded(RewardCategory category, PlacementSource source, const std::string& item) override {
        requests.push_back({category, source, item});
        if (outcomeAtOnce) Finish(*outcomeAtOnce);
    }
};

struct RecordedEvent : AnalyticsEvent {
    // They throw if there is no such parameter of that kind.
    std::string Text(const std::string& key) const { return std::get<std::string>(Param(key)); }
    int64_t Int(const std::string& key) const { return std::get<int64_t>(Param(key)); }
    double Real(const std::string& key) const { return std::get<double>(Param(key)); }

    const Value& Param(const std::string& key) const;
};

class RecordedAnalytics : public AnalyticsService {
public:
    bool started = true;
    std::vector<RecordedEvent> events;
    int privacyViews = 0;

    std::vector<std::string> Names() const;
    int Count(const std::string& name) const;
    // Throws if there is none.
    RecordedEvent Last(const std::string& name) const;

    bool HasStarted() const override { return started; }
    void Send(const AnalyticsEvent& event) override { events.push_back({event}); }
    void ShowPrivacySettings() override { ++privacyViews; }
};

class RecordedAudio : public AudioDevice {
public:
    std::vector<Playback> played;

    // A sound's clip is named for its id.
    std::vector<float> Pitches(const std::string& id) const;
    int Count(const std::string& id) const { return static_cast<int>(Pitches(id).size()); }

private:
    void StartVoice(Voice, const Playback& playback) override { played.push_back(playback); }
};

class RecordedHaptics : public Haptics {
public:
    bool supportsPresets = true;
    bool initialized = false;
    // Vibrations of either kind.
    int count = 0;
    std::optional<Preset> lastPreset;
    std::optional<Plain> lastPlain;

    void Initialize() override { initialized = true; }
    bool SupportsPresets() const override { return supportsPresets; }
    void Play(Preset preset) override {
        ++count;
        lastPreset = preset;
    }
    void Vibrate(Plain vibration) override {
        ++count;
        lastPlain = vibration;
    }
};
