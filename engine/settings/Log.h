#pragma once
// The engine's log. Lines go to the installed sink (stderr by default); tests install a LogCapture.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;
};

class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Installs a sink and returns the previous one (nullptr means stderr).
    static LogSink* SetSink(LogSink* sink);
    // Errors logged since start (or the last reset); the headless host exits non-zero when this is not 0.
    static int errorCount();
    static void ResetErrorCount();
    // Info lines are dropped unless verbose; warnings and errors always pass.
    static void SetVerbose(bool verbose);
};

// Captures log lines for the lifetime of the object, restoring the previous sink afterwards.
class LogCapture final : public LogSink {
public:
    struct Line {
        LogLevel level;
        std::string message;
    };

    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(LogLevel level, std::string_view message) override;
    const std::vector<Line>& lines() const { return lines_; }
    // Lines of one level whose text contains `needle`.
    int Count(LogLevel level, std::string_view needle = {}) const;
    bool Contains(std::string_view needle) const;
    int errors() const { return Count(LogLevel::Error); }
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    LogSink* previous_;
};

}  // namespace engine
