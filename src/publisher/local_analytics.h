#pragma once

#include "publisher/analytics_service.h"

// Stands in for the publisher's analytics with `analytics.jsonl` in the data folder, one event a line.
// A full file becomes `analytics.1.jsonl`, in place of the one before it. Nothing leaves the device.
class LocalAnalytics : public AnalyticsService {
public:
    static constexpr size_t MAX_FILE_BYTES = 2 << 20;

    // The folder must exist. Events that cannot be written are dropped, with one warning.
    explicit LocalAnalytics(std::string folder);

    bool HasStarted() const override { return true; }
    void Send(const AnalyticsEvent& event) override;
    void ShowPrivacySettings() override;

private:
    void RotateIfFull() const;

    std::string folder, path;
    bool warned = false;
};
