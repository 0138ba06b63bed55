/*
 * Judges a run from two sides: Watch looks at the game after each step, and Send hears its
 * analytics events. Both feed the report of the current level, a ledger of its money and a running
 * hash. An attempt is settled only when the next begins, so a level joins the finished ones at
 * that point. Faults that the run can survive are noted, while a dead end throws a Problem.
 */
#include "referee.h"

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/game_controller.h"
#include "core/level_manager.h"
#include "engine/engine.h"
#include "engine/platform/log.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "engine/storage/save_store.h"
#include "runner/player_controller.h"
#include "sight.h"

namespace {

// Generous, since a configuration may slow the ride to a crawl.
constexpr int MAX_PHASE_SECONDS = 1500, MAX_ATTEMPT_SECONDS = 4000;
constexpr int STEPS_BETWEEN_SWEEPS = 300;
constexpr size_t MAX_PROBLEMS = 50;

bool IsFinite(Vec3 vector) {
    // One test does for all three, as NaN and infinity survive addition, and opposite infinities
    // add up to NaN.
    return std::isfinite(vector.x + vector.y + vector.z);
}

} // namespace

Referee::Referee(const std::string& folder) : LocalAnalytics(folder) {
    // The watcher holds this object's address, so the destructor has to take it away again.
    Log::SetWatcher([this](Log::Level level, const std::string& line) {
        if (level == Log::Level::Error) {
            Note("logged error: " + line);
        } else {
            fmt::print(stderr, "warning: {}\n", line);
        }
    });
}

Referee::~Referee() {
    Log::SetWatcher(nullptr);
}

void Referee::Watch() {
    ++steps;
    if (Engine::Failure()) throw Problem{"the game gave up"};
    CheckProgress();
    // Between scenes there is no controller. Such steps count towards the time limits but not
    // towards the level's seconds.
    if (!GameController::instance) return;

    // Only BeginAttempt sets this Ref, so finding it empty while an instance exists means that a
    // new attempt has started.
    if (!controller) BeginAttempt();
    if (const Ref<Object> level = LevelManager::instance->currentLevel) current.levelTemplate = level->name;
    current.seconds += Time::STEP;
    ledger.Watch();
    if (steps % STEPS_BETWEEN_SWEEPS == 0) CheckNumbers();
}

void Referee::Send(const AnalyticsEvent& event) {
    LocalAnalytics::Send(event);
    ledger.Hear(event);
    // With the step in the hash, the same event a step later gives a different result.
    Mix(fmt::format("{} {}", steps, event.name));
    for (const auto& param : event.params)
        std::visit([&](const auto& value) { Mix(fmt::format("{}", value)); }, param.second);

    if (event.name == "level_end_started") current.ending = "plinko";
    if (event.name == "level_end_finished") current.ending = "block";
    if (event.name == "level_end_gun_reached") current.ending = "gun";
    // The flag stays up until the next attempt begins, so a second completion before then is
    // caught.
    if (event.name == "level_completed" && std::exchange(wasCompleted, true)) Note("it was completed twice");
}

void Referee::BeginAttempt() {
    if (current.attempts > 0) {
        if (const auto fault = ledger.Settle(wasCompleted)) Note(*fault);
        // The flag adds 1 when it is set: after level 7 the record must say 8 if it was completed,
        // and still 7 if not.
        if (Record().level != current.level + wasCompleted)
            Note(fmt::format("level {} came next", Record().level));
        // A failed attempt keeps its report, so attempts and seconds add up over all tries at a
        // level.
        if (std::exchange(wasCompleted, false)) FinishLevel();
    }
    if (PlayerData::SavedLevel() != Record().level) Note("the saved level is not the record's");
    Mix(SaveStore::Load(PlayerData::PLAYER_DATA_KEY).dump());

    controller = GameController::instance;
    current.level = Record().level;
    ++current.attempts;
    attemptSince = steps;
    ledger = Ledger{Record().totalCollectable};
}

void Referee::FinishLevel() {
    current.earned = ledger.Earned();
    finished.push_back(std::exchange(current, {}));
}

void Referee::CheckProgress() {
    // Looks once a second, so a phase that comes and goes between two looks is not seen.
    if (steps % Time::STEPS_PER_SECOND != 0) return;
    if (const std::string now = Sight::Phase(); now != phase) {
        phase = now;
        phaseSince = steps;
    }
    // Only a change of phase resets this clock. Going back and forth between phases gets past it,
    // and is stopped by the limit on the whole attempt.
    if (steps - phaseSince > MAX_PHASE_SECONDS * Time::STEPS_PER_SECOND)
        throw Problem{"no way on from " + phase};
    if (steps - attemptSince > MAX_ATTEMPT_SECONDS * Time::STEPS_PER_SECOND) throw Problem{"it does not end"};
}

void Referee::CheckNumbers() {
    const GameController& game = *controller;
    const Vec3 runner = game.playerController->GetObject().Position();
    for (float number : {Record().GetSessionAndTotalCollectable(), Record().sessionScrewXp,
                         Record().gloveFillAmount, game.currentDPS, game.GetScrewPower(), game.GetRange(),
                         game.CalculateShootTime(), runner.x, runner.z}) {
        if (!std::isfinite(number)) Note("a number of the record or a stat is not finite");
        // Mixing the numbers in makes runs differ in hash even where their events agree.
        Mix(fmt::format("{}", number));
    }
    Scene::Root().ForEachInTree([this](Object& object) {
        if (!IsFinite(object.LocalPosition()) || !IsFinite(object.LocalScale()) ||
            !std::isfinite(object.LocalRotation().w)) {
            Note(fmt::format("the pose of \"{}\" is not finite", object.name));
        }
    });
}

void Referee::Note(const std::string& problem) {
    const std::string line = fmt::format("level {}: {}", current.level, problem);
    // A fault that recurs on every step would fill the list, so each line is kept once per level.
    const bool isNew = std::find(problems.begin(), problems.end(), line) == problems.end();
    if (isNew && problems.size() < MAX_PROBLEMS) problems.push_back(line);
}

// FNV-1a.
void Referee::Mix(std::string_view text) {
    // An unsigned byte keeps characters above 127 from being sign-extended, and the 64-bit product
    // is meant to wrap.
    for (unsigned char byte : text) hash = (hash ^ byte) * 0x100000001B3;
}

std::string Referee::StateHash() const {
    return fmt::format("{:016x}", hash);
}
