/*
 * Times the step and the drawing of each frame and turns the times into a JSON report.
 * MeasureFrame does the stepping itself, so it takes the place of a plain step in the caller's
 * loop. Whether a level is up before and after the step decides if the frame counts towards that
 * level's slowest one or towards a level change. Report only reads what has been gathered, and can
 * be called at any point.
 */
#include "benchmark.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "content/game.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "sight.h"

namespace {

constexpr size_t FRAMES_BETWEEN_FLOORS = 20;

template <class Work>
double MillisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// To the nearest 1 / parts.
double Rounded(double value, double parts) {
    return std::round(value * parts) / parts;
}

// Takes a copy, since it sorts. The index is rounded down: of 10 times, 99 percent gives 9 * 99 /
// 100 = 8, the second slowest, and only 100 gives the slowest.
double Percentile(std::vector<double> times, size_t percent) {
    if (times.empty()) return 0;
    std::sort(times.begin(), times.end());
    return Rounded(times[(times.size() - 1) * percent / 100], 1000);
}

long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts ru_maxrss in kilobytes.
    return usage.ru_maxrss / 1024;
}

} // namespace

void Benchmark::MeasureFrame(Game& game) {
    if (frames.size() % FRAMES_BETWEEN_FLOORS == 0) {
        floors.push_back(MillisecondsOf([&] {
            renderer.DrawEmptyFrame();
            window.PresentAndWait();
        }));
    }

    // Has to be read before the step, which may end the level.
    const bool wasInLevel = Sight::IsLevelUp();
    steps.push_back(MillisecondsOf([&] { game.Step(); }));
    frames.push_back(steps.back() + MillisecondsOf([&] {
                         renderer.Draw();
                         window.PresentAndWait();
                     }));
    largest.triangles = std::max(largest.triangles, renderer.LastFrame().triangles);
    largest.drawCalls = std::max(largest.drawCalls, renderer.LastFrame().drawCalls);

    if (wasInLevel && Sight::IsLevelUp()) NoteFrameInLevel(frames.back());
    if (wasInLevel && !Sight::IsLevelUp()) {
        isChangingLevel = true;
        levelChanges.push_back(0);
    }
    // Added before the flag is cleared, so the first frame of the new level still counts: frames
    // of 30, 5 and 40 ms make a change of 75.
    if (isChangingLevel) levelChanges.back() += frames.back();
    if (Sight::IsLevelUp()) isChangingLevel = false;
}

// After the step, since the frame shows what the step left.
void Benchmark::NoteFrameInLevel(double ms) {
    const int level = Sight::ShownLevel();
    // Only the last entry is compared, which is enough because attempts at one level follow each
    // other. A new entry starts at 0 ms, so its first frame replaces it.
    if (worstFrames.empty() || worstFrames.back().level != level) worstFrames.push_back({level});
    if (ms > worstFrames.back().ms) worstFrames.back() = {level, ms, Sight::Phase()};
}

nlohmann::ordered_json Benchmark::Report() const {
    const double floor = Percentile(floors, 50);
    auto worst = nlohmann::ordered_json::array();
    for (const WorstFrame& frame : worstFrames) {
        worst.push_back({{"level", frame.level},
                         {"ms", Rounded(frame.ms, 1000)},
                         {"floors", floor > 0 ? Rounded(frame.ms / floor, 10) : 0},
                         {"showing", frame.showing}});
    }
    return {{"floor_ms", floor},
            {"frame_ms",
             {{"p50", Percentile(frames, 50)},
              {"p99", Percentile(frames, 99)},
              {"max", Percentile(frames, 100)}}},
            {"step_ms", {{"p50", Percentile(steps, 50)}, {"p99", Percentile(steps, 99)}}},
            {"level_change_ms", Percentile(levelChanges, 100)},
            {"triangles_max", largest.triangles},
            {"draw_calls_max", largest.drawCalls},
            {"peak_rss_mb", PeakMegabytes()},
            {"worst_frames", worst}};
}
