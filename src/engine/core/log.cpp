/*
 * Passes lines to the runtime's sink or to standard error, and puts the current exception into
 * words.
 */
#include "engine/core/log.h"

#include <cstdio>

#include "engine/core/system.h"

namespace engine {
namespace {

struct LogState {
    LogSink sink;
};

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    // The sink is stored per runtime, so a line written outside one goes straight to the console.
    if (RuntimeLocals::Exists()) {
        if (const LogSink& sink = PerRuntime<LogState>().sink) return sink(level, line);
    }
    WriteToConsole(level, line);
}

void Log::WriteToConsole(LogLevel level, std::string_view line) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fputs(fmt::format("{}{}\n", prefix, line).c_str(), stderr);
}

void Log::SetSink(LogSink sink) {
    PerRuntime<LogState>().sink = std::move(sink);
}

std::string CurrentExceptionText() {
    try {
        // Rethrows to find the type; with no exception being handled, this would terminate the
        // program.
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace engine
