#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

// The game's log. Warnings and errors also go to stderr. Debug lines are dropped unless the
// environment variable SPDLOG_LEVEL asks for them.
namespace Log {

enum class Level { Debug, Info, Warning, Error };

// From now on lines also go to this file, which is rotated. Throws if it cannot be opened.
void OpenFile(const std::string& path);

// Hears every warning and error; while one is set, nothing goes to stderr.
using Watcher = std::function<void(Level, const std::string&)>;
void SetWatcher(Watcher watcher);

void Write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, format, fmt::make_format_args(args...));
}

} // namespace Log
