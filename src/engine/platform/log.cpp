/*
 * Sends messages to a rotating file once OpenFile has been called, and warnings and errors also to
 * the watcher or, without one, to stderr.
 */
#include "engine/platform/log.h"

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/spdlog.h>

namespace Log {
namespace {

constexpr size_t MAX_FILE_BYTES = 1 << 20;
// With the current file that makes three, about 3 MiB in all.
constexpr size_t OLD_FILES_KEPT = 2;

std::unique_ptr<spdlog::logger> file;
Watcher currentWatcher;

spdlog::level::level_enum ToSpdlog(Level level) {
    // Indexed by the value of Level, so the order must match that enum.
    constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::debug, spdlog::level::info,
                                                    spdlog::level::warn, spdlog::level::err};
    return LEVELS[static_cast<int>(level)];
}

} // namespace

void OpenFile(const std::string& path) {
    // This sets spdlog's level from the environment, so it must come before get_level below.
    spdlog::cfg::load_env_levels();
    file = std::make_unique<spdlog::logger>(
        "boltline",
        std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, MAX_FILE_BYTES, OLD_FILES_KEPT));
    file->set_pattern("%Y-%m-%d %H:%M:%S.%e %l: %v");
    file->set_level(spdlog::get_level());
    file->flush_on(spdlog::level::info);
}

void SetWatcher(Watcher watcher) {
    currentWatcher = std::move(watcher);
}

void Write(Level level, fmt::string_view format, fmt::format_args args) {
    const bool toFile = file && file->should_log(ToSpdlog(level));
    const bool isProblem = level >= Level::Warning;
    // Returns before formatting when nobody would get the line.
    if (!toFile && !isProblem) return;

    const std::string line = fmt::vformat(format, args);
    // The line goes in as a finished message, so braces in it are not taken for placeholders.
    if (toFile) file->log(ToSpdlog(level), line);
    if (!isProblem) return;
    if (currentWatcher) {
        currentWatcher(level, line);
    } else {
        fmt::print(stderr, "{}: {}\n", level == Level::Error ? "error" : "warning", line);
    }
}

} // namespace Log
