#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/system.h"

// Something that happened in the game, stamped with the player's level.
struct AnalyticsEvent {
    using Value = std::variant<std::string, int64_t, double>;
    using Params = std::vector<std::pair<std::string, Value>>;

    std::string name;
    int level = 0;
    Params params;
};

// The publisher's analytics. What it cannot send is its own business: the game never tries again.
class AnalyticsService : public System<AnalyticsService> {
public:
    virtual ~AnalyticsService() = default;

    virtual bool HasStarted() const = 0;
    virtual void Send(const AnalyticsEvent& event) = 0;
    // Covers the game until the player closes it.
    virtual void ShowPrivacySettings() = 0;
};
