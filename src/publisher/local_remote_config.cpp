/*
 * Reads a JSON object once, at construction, and answers typed lookups from it. ParseObject checks
 * the text, then Parse stores each value in all the forms it can be read as, so that a getter only
 * has to pick one through Get. Get also marks the keys that were asked for, and UnreadKeys reports
 * the rest.
 */
#include "publisher/local_remote_config.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/platform/log.h"

using nlohmann::json;

namespace {

std::optional<int> AsWhole(double number) {
    // The range is tested before the cast, because converting a double that does not fit an int is
    // undefined. 2.0 gives 2, while 2.5 and 3e9 give nothing.
    const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    if (!fits || std::trunc(number) != number) return std::nullopt;
    return static_cast<int>(number);
}

std::optional<float> AsReal(double number) {
    // A double such as 1e39 is finite but lies beyond the largest float.
    if (std::abs(number) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(number);
}

json ParseObject(std::string text, const std::string& origin) {
    constexpr int NUMBER_OVERFLOW = 406;
    while (true) {
        try {
            const json parsed = json::parse(text);
            // This is not a json::exception, so the handler below does not catch it and it goes
            // straight to the caller.
            if (!parsed.is_object()) throw std::runtime_error(origin + " is not a JSON object");
            return parsed;
        } catch (const json::exception& error) {
            const std::string reason = error.what();
            if (error.id != NUMBER_OVERFLOW) {
                // The library's message starts with a bracketed tag that ends at the first space;
                // the player sees only what follows it.
                throw std::runtime_error(origin +
                                         " is not a JSON object: " + reason.substr(reason.find(' ') + 1));
            }
            // The parser gives up on a number such as 1e999, which it quotes. That is one bad value, not
            // a bad file, so it is read again with a finite number that is as much out of range.
            const size_t first = reason.find('\'') + 1;
            const std::string number = reason.substr(first, reason.rfind('\'') - first);
            // 1e308 still fits a double but neither an int nor a float, so AsWhole and AsReal both
            // refuse it and the getters fall back. A later warning quotes this number, not the one
            // in the file.
            text.replace(text.find(number), number.size(), "1e308");
        }
    }
}

} // namespace

LocalRemoteConfig::LocalRemoteConfig(const std::string& path, bool required) {
    const std::string origin = "The configuration file " + path;
    std::error_code ignored;
    // The overload with an error code does not throw; a check that fails counts as an absent file.
    if (!std::filesystem::exists(path, ignored)) {
        if (required) throw std::runtime_error(origin + " does not exist");
        return;
    }
    std::ifstream file(path);
    // On some platforms a directory opens as a stream without an error, hence the separate test.
    if (!file || std::filesystem::is_directory(path)) throw std::runtime_error(origin + " cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    Parse(text.str(), origin);
}

LocalRemoteConfig::LocalRemoteConfig(const std::string& jsonText) {
    Parse(jsonText, "The configuration");
}

// Fills in the forms of each value. Null, arrays and objects get none, so every getter warns about
// them and returns its fallback.
void LocalRemoteConfig::Parse(const std::string& jsonText, const std::string& origin) {
    const json object = ParseObject(jsonText, origin);
    for (const auto& [key, given] : object.items()) {
        Value& value = values[key];
        value.written = given.is_structured() ? fmt::format("an {}", given.type_name()) : given.dump();
        if (given.is_string()) {
            value.text = given.get<std::string>();
        } else if (given.is_boolean()) {
            value.flag = given.get<bool>();
            // A boolean also serves as the text "true" or "false", but not as a number.
            value.text = value.written;
        } else if (given.is_number()) {
            value.whole = AsWhole(given.get<double>());
            value.real = AsReal(given.get<double>());
            // A whole number is rewritten without a fraction, so 3.0 reads as "3", while 2.5 keeps
            // its JSON spelling.
            value.text = value.whole ? std::to_string(*value.whole) : value.written;
        }
    }
}

// The member pointer selects which form of the value to return, so the four getters share one
// lookup and one warning.
template <class T>
T LocalRemoteConfig::Get(const std::string& key, std::optional<T> Value::*form, const char* formName,
                         const T& fallback) {
    const auto found = values.find(key);
    if (found == values.end()) return fallback;
    Value& value = found->second;
    // Marked even if the form turns out to be missing, so a value of the wrong type is warned
    // about here and not listed as unread as well.
    value.read = true;
    if (value.*form) return *(value.*form);
    Log::Warning("The configuration gives {} for \"{}\", which needs {}; using the default, {}",
                 value.written, key, formName, fallback);
    return fallback;
}

int LocalRemoteConfig::GetInt(const std::string& key, int fallback) {
    return Get(key, &Value::whole, "a whole number of ordinary size", fallback);
}

float LocalRemoteConfig::GetFloat(const std::string& key, float fallback) {
    return Get(key, &Value::real, "a number of ordinary size", fallback);
}

bool LocalRemoteConfig::GetBool(const std::string& key, bool fallback) {
    return Get(key, &Value::flag, "true or false", fallback);
}

std::string LocalRemoteConfig::GetString(const std::string& key, const std::string& fallback) {
    return Get(key, &Value::text, "a text", fallback);
}

std::vector<std::string> LocalRemoteConfig::UnreadKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values) {
        if (!value.read) keys.push_back(key);
    }
    return keys;
}
