#include "engine/sdk/Analytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/io/AtomicFile.h"
#include "engine/io/DataError.h"
#include "engine/io/JsonText.h"
#include "engine/settings/App.h"
#include "engine/settings/Log.h"

namespace engine::sdk {

namespace fs = std::filesystem;

DesktopAnalytics::DesktopAnalytics(fs::path folder)
    : folder_(std::move(folder)), logPath_(folder_ / kLogFileName) {
    levelLine_.reserve(64);
    fs::path configPath = folder_ / kRemoteConfigFileName;
    std::error_code ec;
    if (!fs::exists(configPath, ec)) return;
    std::string error;
    auto text = io::ReadFile(configPath, &error);
    if (!text) {
        Log::Warning("Remote config " + configPath.string() + " could not be read: " + error);
        return;
    }
    try {
        remoteConfig_ = ParseRemoteConfig(*text, configPath.string());
        configPending_ = true;
    } catch (const io::DataError& e) {
        Log::Warning(std::string("Remote config ") + e.what());
    }
}

nlohmann::json ParseRemoteConfig(const std::string& text, const std::string& file) {
    nlohmann::json parsed = io::ParseJson(text, file);
    if (!parsed.is_object()) throw io::DataError(file, "$", "the top level is not a JSON object");
    return parsed;
}

void DesktopAnalytics::Poll() {
    if (!configPending_) return;
    configPending_ = false;
    remoteConfigLoaded_.Raise();
}

void DesktopAnalytics::LevelStarted(int level) {
    AppendLevelEvent("LevelStarted", level);
}
void DesktopAnalytics::LevelFailed(int level) {
    AppendLevelEvent("LevelFailed", level);
}
void DesktopAnalytics::LevelCompleted(int level) {
    AppendLevelEvent("LevelCompleted", level);
}

// A level event comes with every level played: its line is put together in a kept buffer, the same text
// as the record {"event": kind, "level": level} would give, rather than built as a JSON value.
void DesktopAnalytics::AppendLevelEvent(std::string_view kind, int level) {
    char digits[16];
    const auto [end, ec] = std::to_chars(std::begin(digits), std::end(digits), level);
    levelLine_.assign(R"({"event":")").append(kind).append(R"(","level":)");
    levelLine_.append(digits, end).append("}\n");
    Append(levelLine_);
}

void DesktopAnalytics::CustomEvent(const std::string& name, int level,
                                   const AnalyticsParameters& parameters) {
    nlohmann::json params = nlohmann::json::object();
    for (const auto& [k, v] : parameters.entries()) params[k] = v;
    const nlohmann::json record = {
        {"event", "CustomEvent"}, {"name", name}, {"level", level}, {"parameters", params}};
    Append(record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

void DesktopAnalytics::Append(std::string_view line) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    int fd = ::open(logPath_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Warning("Analytics log " + logPath_.string() + " could not be opened: " + std::strerror(errno));
        return;
    }
    // A crash mid-append leaves a torn last line; start on a fresh line so the next record survives.
    std::string mended;
    if (!checkedTail_) {
        checkedTail_ = true;
        std::error_code sizeEc;
        auto size = fs::file_size(logPath_, sizeEc);
        if (!sizeEc && size > 0) {
            std::ifstream in(logPath_, std::ios::binary);
            in.seekg(static_cast<std::streamoff>(size) - 1);
            char last = 0;
            if (in.get(last) && last != '\n') {
                mended = "\n";
                mended += line;
                line = mended;
            }
        }
    }
    // One write per record: appends of whole lines do not interleave.
    const off_t before = ::lseek(fd, 0, SEEK_END);
    ssize_t n = ::write(fd, line.data(), line.size());
    if (n != static_cast<ssize_t>(line.size())) {
        // A full disk takes part of a line; cut it off, or the next record would be glued to it.
        if (n > 0 && before >= 0 && ::ftruncate(fd, before) != 0) checkedTail_ = false;
        Log::Warning("Analytics log " + logPath_.string() + ": a record could not be written");
    }
    ::close(fd);
}

std::vector<nlohmann::json> ReadAnalyticsLog(const fs::path& path) {
    std::vector<nlohmann::json> out;
    // The log only grows; it is read back by tests and tools, never by the game.
    auto text = io::ReadFile(path, nullptr, kMaxAnalyticsLogBytes);
    if (!text) return out;
    size_t pos = 0;
    int lineNo = 0;
    while (pos < text->size()) {
        size_t end = text->find('\n', pos);
        bool last = end == std::string::npos;
        std::string line = text->substr(pos, last ? std::string::npos : end - pos);
        pos = last ? text->size() : end + 1;
        ++lineNo;
        if (line.empty()) continue;
        try {
            out.push_back(io::ParseJson(line, path.string()));
        } catch (const io::DataError& e) {
            bool torn = last;  // complete records end with a newline
            if (!torn)
                Log::Warning("Analytics log " + path.string() + " line " + std::to_string(lineNo) +
                             " skipped: at " + e.path() + ": " + e.reason());
        }
    }
    return out;
}

ServiceSlot<AnalyticsBackend>& Analytics::slot() {
    static ServiceSlot<AnalyticsBackend> slot(
        [] { return std::make_shared<DesktopAnalytics>(App::persistentDataPath()); });
    return slot;
}

}  // namespace engine::sdk
