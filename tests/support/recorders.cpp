/*
 * Looks up what the recorders noted, so that tests can ask by name. Asking for one event or
 * parameter that is not there throws, while counts and lists simply come out as zero or empty.
 */
#include "support/recorders.h"

#include <algorithm>
#include <stdexcept>

const AnalyticsEvent::Value& RecordedEvent::Param(const std::string& key) const {
    for (const auto& [paramKey, value] : params) {
        if (paramKey == key) return value;
    }
    throw std::out_of_range("The event " + name + " has no parameter " + key);
}

std::vector<std::string> RecordedAnalytics::Names() const {
    std::vector<std::string> names;
    for (const RecordedEvent& event : events) names.push_back(event.name);
    return names;
}

int RecordedAnalytics::Count(const std::string& name) const {
    return static_cast<int>(std::ranges::count(events, name, &RecordedEvent::name));
}

// Searches from the back and returns a copy, which stays valid when the events are cleared.
RecordedEvent RecordedAnalytics::Last(const std::string& name) const {
    const auto last = std::ranges::find(events.rbegin(), events.rend(), name, &RecordedEvent::name);
    if (last == events.rend()) throw std::out_of_range("No event " + name + " was sent");
    return *last;
}

// Keeps the order of playing and repeats, which is why Count can use the length of this list.
std::vector<float> RecordedAudio::Pitches(const std::string& id) const {
    std::vector<float> pitches;
    for (const Playback& playback : played) {
        if (playback.clip.Name() == id) pitches.push_back(playback.pitch);
    }
    return pitches;
}
