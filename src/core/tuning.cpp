/*
 * Turns configured values into checked ones. The number functions pass what RemoteConfig returns
 * through WithinOr; the list functions get a text, which List has split and checked by ParseList
 * and Parse. Either way a refused value is logged and the default returned. Nothing is stored
 * here, so each call asks the configuration again.
 */
#include "core/tuning.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/platform/log.h"
#include "publisher/remote_config.h"

namespace Tuning {
namespace {

bool IsWithin(double value, Limits limits) {
    // Both ends count as inside. NaN fails both comparisons and is refused too.
    return value >= limits.low && value <= limits.high;
}

template <class T>
T WithinOr(const std::string& key, T value, T fallback, Limits limits) {
    if (IsWithin(value, limits)) return value;
    Log::Warning("The configuration's {} must be from {} to {}, not {}; it takes its default", key,
                 limits.low, limits.high, value);
    return fallback;
}

std::string_view Trimmed(std::string_view text) {
    constexpr char BLANKS[] = " \t\r\n";
    // In a text of blanks nothing is found: min turns npos into the full length, and npos + 1 in
    // the next line wraps to 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    // from_chars accepts no leading plus, so +5 is read as 5. The plus of +-5 stays, which makes
    // the parse fail.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The whole text must be used up, so 12a is refused, and so is 1.5 for an int.
    return error == std::errc{} && end == text.end() ? std::optional{value} : std::nullopt;
}

template <>
std::optional<bool> Parse(std::string_view text) {
    std::string word{text};
    for (char& letter : word) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return word == "true" || word == "false" ? std::optional{word == "true"} : std::nullopt;
}

template <class T>
std::optional<std::vector<T>> ParseList(std::string_view text, Limits limits) {
    std::vector<T> list;
    if (limits.mayBeEmpty && Trimmed(text).empty()) return list;
    // With <= a trailing comma still yields one last, empty entry, so "1,2," is refused.
    for (size_t start = 0; start <= text.size();) {
        const size_t comma = std::min(text.find(',', start), text.size());
        const std::optional<T> entry = Parse<T>(Trimmed(text.substr(start, comma - start)));
        // One bad entry refuses the whole list; dropping it alone would shift the places of the
        // rest.
        if (!entry || !IsWithin(*entry, limits)) return std::nullopt;
        list.push_back(*entry);
        start = comma + 1;
    }
    return list;
}

template <class T>
std::vector<T> List(const std::string& key, const std::string& fallback, Limits limits) {
    const std::string text = RemoteConfig::Current().GetString(key, fallback);
    if (auto list = ParseList<T>(text, limits)) return *list;
    const std::string entries =
        std::is_same_v<T, bool>
            ? "true or false"
            : fmt::format("{} from {} to {}", std::is_integral_v<T> ? "whole numbers" : "numbers", limits.low,
                          limits.high);
    Log::Warning("The configuration's {} must be a list of {}, not \"{}\"; it takes its default \"{}\"", key,
                 entries, text, fallback);
    // Throws if the default itself does not parse within the limits.
    return ParseList<T>(fallback, limits).value();
}

} // namespace

int Int(const std::string& key, int fallback, Limits limits) {
    return WithinOr(key, RemoteConfig::Current().GetInt(key, fallback), fallback, limits);
}

float Float(const std::string& key, float fallback, Limits limits) {
    return WithinOr(key, RemoteConfig::Current().GetFloat(key, fallback), fallback, limits);
}

float WholeFloat(const std::string& key, int fallback, Limits limits) {
    // Exact for the standard limits, since a float holds every whole number up to 16777216.
    return static_cast<float>(Int(key, fallback, limits));
}

bool Flag(const std::string& key, bool fallback) {
    return RemoteConfig::Current().GetBool(key, fallback);
}

std::vector<int> Ints(const std::string& key, const std::string& fallback, Limits limits) {
    return List<int>(key, fallback, limits);
}

std::vector<float> Floats(const std::string& key, const std::string& fallback, Limits limits) {
    return List<float>(key, fallback, limits);
}

std::vector<bool> Flags(const std::string& key, const std::string& fallback) {
    return List<bool>(key, fallback, {});
}

} // namespace Tuning
