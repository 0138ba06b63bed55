#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/system.h"

// The saved game and the app's preferences: JSON values by key, in `save.db` of the data folder.
//
// A save that cannot be read is set aside under another name, never overwritten, and the last good
// copy takes its place. A write that fails is logged as an error and tried again with the next one;
// reads see it meanwhile.
class SaveStore : public System<SaveStore> {
public:
    using Values = std::map<std::string, nlohmann::json>;
    // Says whether a stored value can be used at all. One that cannot makes the whole save unreadable.
    using Check = std::function<bool(const std::string& key, const nlohmann::json& value)>;

    // Makes the folder if need be. Throws, with a message for the player, if it cannot be written or
    // another game is using it.
    SaveStore(const std::string& folder, Check isUsable);
    ~SaveStore();

    static bool Has(const std::string& key);
    // Null if there is none.
    static nlohmann::json Load(const std::string& key);
    // A value of another type counts as absent.
    static int LoadInt(const std::string& key, int fallback);
    static bool LoadBool(const std::string& key, bool fallback);
    // All of them or none, in one transaction.
    static void Save(const Values& values);
    // What is saved now becomes the last good copy.
    static void KeepGoodCopy();

    static int Preference(const std::string& key, int fallback);
    static void SetPreference(const std::string& key, int value);

private:
    struct State;

    std::unique_ptr<State> state;
};
