/*
 * Routes log lines to one installed sink, or to stderr when there is none, and counts errors on
 * the way. LogCapture installs itself as the sink while it lives and stores the lines for
 * searching.
 */
#include "engine/settings/Log.h"

#include <cstdio>

namespace engine {

namespace {
// Not owned: a sink must stay alive until another replaces it.
LogSink* g_sink = nullptr;
int g_errors = 0;
bool g_verbose = true;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "[info] ";
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
    }
    return "";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    // Counted before the sink is chosen, so captured errors count too.
    if (level == LogLevel::Error) ++g_errors;
    if (g_sink) {
        g_sink->Write(level, message);
        return;
    }
    // Verbosity filters only stderr; an installed sink has already received the line.
    if (level == LogLevel::Info && !g_verbose) return;
    // A string_view need not end in a null character, so the length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
}

void Log::Info(std::string_view m) { Write(LogLevel::Info, m); }
void Log::Warning(std::string_view m) { Write(LogLevel::Warning, m); }
void Log::Error(std::string_view m) { Write(LogLevel::Error, m); }

LogSink* Log::SetSink(LogSink* sink) {
    LogSink* old = g_sink;
    g_sink = sink;
    return old;
}

int Log::errorCount() { return g_errors; }
void Log::ResetErrorCount() { g_errors = 0; }
void Log::SetVerbose(bool verbose) { g_verbose = verbose; }

LogCapture::LogCapture() : previous_(Log::SetSink(this)) {}
// Nested captures must end in reverse order, or a destroyed one could be reinstalled.
LogCapture::~LogCapture() { Log::SetSink(previous_); }

void LogCapture::Write(LogLevel level, std::string_view message) { lines_.push_back({level, std::string(message)}); }

int LogCapture::Count(LogLevel level, std::string_view needle) const {
    int n = 0;
    // An empty needle matches any text, which is how errors() counts a whole level.
    for (const auto& l : lines_)
        if (l.level == level && l.message.find(needle) != std::string::npos) ++n;
    return n;
}

bool LogCapture::Contains(std::string_view needle) const {
    for (const auto& l : lines_)
        if (l.message.find(needle) != std::string::npos) return true;
    return false;
}

}  // namespace engine
