/*
 * Reads the command line, plays the levels asked for and prints one line of JSON about them. Run
 * sets up the playthrough, PlayLevels lets the chosen player act until enough levels are finished,
 * and the referee's findings fill the report. A Problem that stops the play still ends up in the
 * report, while other exceptions reach main and are printed to stderr without one. The exit code
 * is a success only if the report lists no problems.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "playthrough.h"
#include "random_player.h"
#include "sight.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr int MOST_FAILURES_IN_A_LEVEL = 5;

// A folder of its own for a run that names none.
class TemporaryFolder {
public:
    // mkdtemp needs the six X at the end and overwrites them in place, so path then holds the real
    // name.
    TemporaryFolder() : path(std::filesystem::temp_directory_path() / "boltline-playtest-XXXXXX") {
        if (!mkdtemp(path.data())) throw std::runtime_error{"cannot make a temporary folder at " + path};
    }
    ~TemporaryFolder() { std::filesystem::remove_all(path); }

    std::string path;
};

void PlayLevels(Playthrough& run, const Options& options) {
    Player player{run, options.player == PlayerKind::Skilled, options.seed};
    RandomPlayer meddler{run, options.randomSeconds, options.seed};
    const Referee& referee = run.GetReferee();

    int firstFairAttempt = 1;
    // After the last level it plays on until the next one is up, so the run does not end between
    // two scenes.
    while (std::ssize(referee.FinishedLevels()) < options.levels || !Sight::IsLevelUp()) {
        const size_t finished = referee.FinishedLevels().size();
        if (options.player == PlayerKind::Random) {
            meddler.Act();
        } else {
            player.Act();
        }
        const int attempt = referee.CurrentLevel().attempts;
        // Losses count only from here: a finished level starts the count again, and so does each
        // turn in which the random player still meddles. From a first fair attempt 1, the fifth
        // failure leads to attempt 6, and 6 - 1 ends the run.
        if (meddler.IsStillMeddling() || referee.FinishedLevels().size() != finished)
            firstFairAttempt = attempt;
        if (attempt - firstFairAttempt >= MOST_FAILURES_IN_A_LEVEL)
            throw Problem{"it was failed again and again"};
    }
}

Json ReportOf(const LevelReport& level) {
    return {{"level", level.level},
            {"template", level.levelTemplate},
            {"ending", level.ending},
            {"attempts", level.attempts},
            {"seconds", std::round(level.seconds * 10) / 10},
            {"earned", std::round(level.earned * 100.0) / 100}};
}

int Run(Options options) {
    // Declared before the playthrough, so it is destroyed after it and the folder outlives
    // everything that writes there. It is built in place, because a copy would delete the folder
    // when it went away.
    std::optional<TemporaryFolder> temporary;
    if (options.dataDir.empty()) options.dataDir = temporary.emplace().path;
    Playthrough run{options};
    const Referee& referee = run.GetReferee();

    std::optional<std::string> lastProblem;
    try {
        PlayLevels(run, options);
    } catch (const Problem& problem) {
        lastProblem = fmt::format("level {}: {}", referee.CurrentLevel().level, problem.what());
    }
    // Also after a problem, so that the sound up to that point is kept.
    if (!options.soundFile.empty()) run.WriteSound(options.soundFile);

    Json report{
        {"levels", Json::array()}, {"problems", referee.Problems()}, {"state_hash", referee.StateHash()}};
    for (const LevelReport& level : referee.FinishedLevels()) report["levels"].push_back(ReportOf(level));
    if (lastProblem) report["problems"].push_back(*lastProblem);
    if (run.GetBenchmark()) report["benchmark"] = run.GetBenchmark()->Report();
    // On a single line. Bytes that are not valid UTF-8 are replaced, where dump would otherwise
    // throw and lose the report.
    fmt::print("{}\n", report.dump(-1, ' ', false, Json::error_handler_t::replace));
    return report["problems"].empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    const std::map<std::string, PlayerKind> players{
        {"skilled", PlayerKind::Skilled}, {"careless", PlayerKind::Careless}, {"random", PlayerKind::Random}};
    Options options;
    std::string player = "skilled";

    CLI::App app{"Plays Boltline by pointer, as fast as the machine allows, and reports how it went."};
    app.add_option("--levels", options.levels, "How many levels to play on from the saved record")
        ->check(CLI::PositiveNumber);
    // The range leaves out 0, so going on from the saved record means not giving this option.
    app.add_option("--from-level", options.fromLevel, "First write a record that stands at this level")
        ->check(CLI::Range(1, 1'000'000));
    app.add_option("--player", player, "Who plays")->check(CLI::IsMember(players));
    app.add_option("--seed", options.seed, "The same seed, record and configuration give the same run");
    app.add_option("--seconds", options.randomSeconds, "Game time that the random player gets in each level")
        ->check(CLI::Range(0, 1000));
    app.add_option("--data-dir", options.dataDir, "Where the save is kept; by default a temporary folder");
    app.add_option("--config", options.configFile, "A JSON object of tuning values");
    app.add_option("--screenshots", options.screenshotDir,
                   "Write a picture of each phase and screen into this folder");
    app.add_flag("--tall", options.tallScreen, "Play on a 9:21 screen");
    app.add_option("--sound", options.soundFile, "Write all that would have been heard into this WAV file");
    app.add_flag(
        "--benchmark", options.benchmark,
        "Draw every frame, and report the times, with the slowest frame of each level and what it showed");
    app.failure_message(CLI::FailureMessage::help);
    // Returns from main on its own for --help and for bad arguments.
    CLI11_PARSE(app, argc, argv);
    // The name is either the default or has passed IsMember, so at finds it.
    options.player = players.at(player);

    try {
        return Run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
