/*
 * Finds out which configuration keys the game reads by running it for one step against a
 * configuration that notes each request. Numbers are answered far too high, so that the game warns
 * and names the limits, which are then stored with the key.
 */
#include "whole_game/tuning_keys.h"

#include <climits>
#include <cstdio>

#include "content/game.h"
#include "core/data/player_data.h"
#include "engine/platform/log.h"
#include "engine/storage/save_store.h"
#include "publisher/remote_config.h"
#include "support/recorders.h"
#include "support/temp_folder.h"

namespace {

using Type = TuningKey::Type;

class OutOfRangeConfig : public RemoteConfig {
public:
    OutOfRangeConfig() {
        Log::SetWatcher([this](Log::Level, const std::string& warning) { NoteLimits(warning); });
    }
    ~OutOfRangeConfig() override { Log::SetWatcher(nullptr); }

    int GetInt(const std::string& key, int) override { return Note(key, Type::Whole, INT_MAX); }
    float GetFloat(const std::string& key, float) override { return Note(key, Type::Real, 1e30f); }
    bool GetBool(const std::string& key, bool fallback) override { return Note(key, Type::Flag, fallback); }
    // The fallback tells the two kinds of list apart: one that starts with "true" or "false" holds
    // flags and is returned unchanged.
    std::string GetString(const std::string& key, const std::string& fallback) override {
        const bool holdsFlags = fallback.starts_with("true") || fallback.starts_with("false");
        return holdsFlags ? Note(key, Type::Flags, fallback) : Note(key, Type::Numbers, "1e30");
    }
    std::vector<std::string> UnreadKeys() const override { return {}; }

    std::vector<TuningKey> keys;

private:
    template <class T>
    T Note(const std::string& key, Type type, T answer) {
        keys.push_back({key, type});
        return answer;
    }

    void NoteLimits(const std::string& warning) {
        // The warning is taken to concern the key read last, so it must come before the next read.
        // From "from 0.5 to 3" come 0.5 and 3.
        TuningKey& key = keys.back();
        if (std::sscanf(&warning.at(warning.find(" from ")), " from %lf to %lf", &key.low, &key.high) != 2) {
            throw std::runtime_error("No limits in: " + warning);
        }
    }
};

} // namespace

std::vector<TuningKey> AskTheGameForItsKeys() {
    const TempFolder folder;
    SaveStore store{folder.Path(), PlayerData::IsUsable};
    OutOfRangeConfig config;
    RecordedAds ads;
    RecordedAudio audio;
    // The temporary game is gone at the end of this line, before the objects above that it uses.
    Game{1}.Step();
    return config.keys;
}
