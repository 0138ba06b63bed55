/*
 * Appends each analytics event as a line of JSON to a local file, and shows the player a card that
 * names that file. An event passes from Send through RotateIfFull, which may first move a full
 * file aside, and then through ToLine, which turns it into text. Nothing is kept in memory between
 * events except the paths and whether a failure has been reported.
 */
#include "publisher/local_analytics.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/log.h"
#include "publisher/cover_card.h"

namespace {

constexpr const char* FILE_NAME = "analytics.jsonl";
constexpr const char* OLDER_FILE_NAME = "analytics.1.jsonl";

constexpr Color GOOD_COLOR = Color::Hex(0x2ED47A);
constexpr Color FILE_COLOR = Color::Hex(0xFFC933);
constexpr size_t PATH_LINE_LENGTH = 36, PATH_LINES = 3;

double SecondsSinceEpoch() {
    using namespace std::chrono;
    // Rounding down to whole milliseconds before the conversion keeps the fraction to about three
    // decimals, such as 12.345.
    return duration<double>(floor<milliseconds>(system_clock::now().time_since_epoch())).count();
}

std::string ToLine(const AnalyticsEvent& event) {
    using Json = nlohmann::ordered_json;
    // Starting from an explicit object makes an event without parameters give {} instead of null.
    Json params = Json::object();
    for (const auto& [key, value] : event.params) {
        params[key] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    const Json line{
        {"time", SecondsSinceEpoch()}, {"event", event.name}, {"level", event.level}, {"params", params}};
    // An indent of -1 keeps the whole event on one line, which the format depends on. With the
    // replace handler, invalid UTF-8 becomes a replacement character, where the default handler
    // would throw.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

// Breaks a path into lines before its slashes. Of a very long one, the end is kept.
std::string Wrapped(const std::string& path) {
    std::vector<std::string> lines(1);
    for (size_t start = 0, end = 0; start < path.size(); start = end) {
        // The search starts after the current slash, so each piece keeps its leading slash:
        // "/data/app/x" gives "/data", "/app" and "/x". The minimum turns "not found" into the end
        // of the path.
        end = std::min(path.find('/', start + 1), path.size());
        // A piece longer than a whole line is not cut but overflows on a line of its own.
        if (start > 0 && lines.back().size() + end - start > PATH_LINE_LENGTH) lines.emplace_back();
        lines.back() += path.substr(start, end - start);
    }
    // Five lines give first = 2, so the last three are shown after "..."; with three or fewer it
    // is 0 and nothing is dropped.
    const size_t first = lines.size() - std::min(lines.size(), PATH_LINES);
    std::string text = first > 0 ? "..." : "";
    for (size_t i = first; i < lines.size(); ++i) text += (i > first ? "\n" : "") + lines[i];
    return text;
}

} // namespace

LocalAnalytics::LocalAnalytics(std::string dataFolder)
    : folder(std::move(dataFolder)), path(folder + "/" + FILE_NAME) {}

void LocalAnalytics::Send(const AnalyticsEvent& event) {
    // This must precede the opening, so that the event lands in the new file. Size is checked only
    // here, so a file can pass the limit by its last line.
    RotateIfFull();
    // Opened for each event, since they are few and the player may delete the file at any time.
    std::ofstream file(path, std::ios::app);
    // Flushing makes a failed write show in the stream's state before the next line tests it.
    file << ToLine(event) << std::flush;
    if (!file && !std::exchange(warned, true)) Log::Warning("Events cannot be written to {}", path);
}

void LocalAnalytics::ShowPrivacySettings() {
    CoverCard& card = CoverCard::Show({"PRIVACY", "OK", GOOD_COLOR});
    card.AddText({0, 330}, "Nothing leaves\nthis device.", 76, GOOD_COLOR);
    card.AddText({0, 110},
                 "The game notes what happens in play,\nsuch as levels, upgrades and videos,\n"
                 "and keeps those events in this file:",
                 44);
    card.AddBox({0, -130}, {800, 250}, 32, CoverCard::PANEL_COLOR.Darker(0.4f));
    card.AddText({0, -130}, Wrapped(path), 42, FILE_COLOR);
    card.AddText({0, -320}, "You may delete it at any time.", 42, CoverCard::SOFT_TEXT_COLOR);
}

// A missing file sets the error and is left alone. If the renaming fails, that error is dropped
// too, and events go on being added to the full file.
void LocalAnalytics::RotateIfFull() const {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size >= MAX_FILE_BYTES)
        std::filesystem::rename(path, folder + "/" + OLDER_FILE_NAME, error);
}
