#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Receives every line of a runtime's log.
using LogSink = std::function<void(LogLevel, std::string_view)>;

/// The plain, warning and error logs. Lines go to the runtime's sink, or to standard error when there is none.
namespace Log {

void Write(LogLevel level, std::string_view line);
void WriteToConsole(LogLevel level, std::string_view line);
void SetSink(LogSink sink);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace Log

/// The text of the exception that is being handled.
std::string CurrentExceptionText();

/// Makes a call into the game: what it throws is logged, with `where`, and goes no further.
template <class F>
void Guarded(std::string_view where, F&& call) noexcept {
    try {
        call();
    } catch (...) {
        Log::Error("Exception in {}: {}", where, CurrentExceptionText());
    }
}

}  // namespace engine
