#pragma once

#include <string>
#include <vector>

#include "engine/system.h"

// The values with which the publisher tunes the game, by key. An absent key gives the fallback. So does
// a value that cannot serve as the type asked for, with a warning that names the key.
class RemoteConfig : public System<RemoteConfig> {
public:
    virtual ~RemoteConfig() = default;

    virtual int GetInt(const std::string& key, int fallback) = 0;
    virtual float GetFloat(const std::string& key, float fallback) = 0;
    virtual bool GetBool(const std::string& key, bool fallback) = 0;
    // Lists are comma-separated texts, so a bare number or boolean reads as a list of one entry.
    virtual std::string GetString(const std::string& key, const std::string& fallback) = 0;

    // The keys that have a value but have not been asked for, in alphabetical order.
    virtual std::vector<std::string> UnreadKeys() const = 0;
};
