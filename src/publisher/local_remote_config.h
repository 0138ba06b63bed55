#pragma once

#include <map>
#include <optional>

#include "publisher/remote_config.h"

// Stands in for the publisher's configuration with one flat JSON object of numbers, booleans and texts.
class LocalRemoteConfig : public RemoteConfig {
public:
    // Both throw, with a message for the player, if what they are given is not a JSON object. A file
    // that is not required may be absent.
    LocalRemoteConfig(const std::string& path, bool required);
    explicit LocalRemoteConfig(const std::string& jsonText = "{}");

    int GetInt(const std::string& key, int fallback) override;
    float GetFloat(const std::string& key, float fallback) override;
    bool GetBool(const std::string& key, bool fallback) override;
    std::string GetString(const std::string& key, const std::string& fallback) override;
    std::vector<std::string> UnreadKeys() const override;

private:
    // A value as each of the types that it can serve as.
    struct Value {
        std::string written;
        std::optional<int> whole;
        std::optional<float> real;
        std::optional<bool> flag;
        std::optional<std::string> text;
        bool read = false;
    };

    void Parse(const std::string& jsonText, const std::string& origin);
    template <class T>
    T Get(const std::string& key, std::optional<T> Value::*form, const char* formName, const T& fallback);

    std::map<std::string, Value> values;
};
