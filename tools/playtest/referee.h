#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "ledger.h"
#include "publisher/local_analytics.h"

class GameController;

// Something after which the run cannot go on.
class Problem : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

struct LevelReport {
    int level = 0;
    std::string levelTemplate;
    // "plinko", "block" or "gun".
    std::string ending;
    int attempts = 0;
    double seconds = 0;
    float earned = 0;
};

// Watches a run, step by step and through its analytics events, and notes how each level went and
// whatever should never happen.
class Referee : public LocalAnalytics {
public:
    explicit Referee(const std::string& folder);
    ~Referee() override;

    // After every step.
    void Watch();
    void Send(const AnalyticsEvent& event) override;

    const std::vector<LevelReport>& FinishedLevels() const { return finished; }
    const LevelReport& CurrentLevel() const { return current; }
    const std::vector<std::string>& Problems() const { return problems; }
    // Of all that has happened so far.
    std::string StateHash() const;

private:
    void BeginAttempt();
    void FinishLevel();
    void CheckProgress();
    void CheckNumbers();
    void Note(const std::string& problem);
    void Mix(std::string_view text);

    std::vector<LevelReport> finished;
    LevelReport current;
    std::vector<std::string> problems;

    Ref<GameController> controller;
    Ledger ledger;
    bool wasCompleted = false;
    std::string phase;
    int64_t steps = 0, phaseSince = 0, attemptSince = 0;
    uint64_t hash = 0xCBF29CE484222325;
};
