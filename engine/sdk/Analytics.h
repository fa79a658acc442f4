#pragma once
// The analytics service: level progress, custom events with parameters, and a remote configuration whose
// arrival is announced by an event. Desktop backend: one JSON object a line appended to analytics.jsonl
// in the persistent folder; remote values from remote_config.json there.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/event/Event.h"
#include "engine/sdk/ServiceSlot.h"

namespace engine::sdk {

// Parameters of a custom event, in the order added.
class AnalyticsParameters {
  public:
    AnalyticsParameters& AddString(std::string key, std::string value) {
        entries_.emplace_back(std::move(key), std::move(value));
        return *this;
    }
    const std::vector<std::pair<std::string, std::string>>& entries() const { return entries_; }

  private:
    std::vector<std::pair<std::string, std::string>> entries_;
};

class AnalyticsBackend {
  public:
    virtual ~AnalyticsBackend() = default;
    virtual void LevelStarted(int level) = 0;
    virtual void LevelFailed(int level) = 0;
    virtual void LevelCompleted(int level) = 0;
    virtual void CustomEvent(const std::string& name, int level, const AnalyticsParameters& parameters) = 0;
    // Raised once the remote configuration has arrived.
    Event<>& RemoteConfigLoaded() { return remoteConfigLoaded_; }
    const nlohmann::json& remoteConfig() const { return remoteConfig_; }
    // Delivers what arrived since the last call; the SDK pump calls it once a frame.
    virtual void Poll() {}

  protected:
    Event<> remoteConfigLoaded_;
    nlohmann::json remoteConfig_ = nlohmann::json::object();
};

class DesktopAnalytics final : public AnalyticsBackend {
  public:
    static constexpr const char* kLogFileName = "analytics.jsonl";
    static constexpr const char* kRemoteConfigFileName = "remote_config.json";

    // Reads the remote configuration of `folder`; its notification goes out on the first Poll.
    explicit DesktopAnalytics(std::filesystem::path folder);
    void LevelStarted(int level) override;
    void LevelFailed(int level) override;
    void LevelCompleted(int level) override;
    void CustomEvent(const std::string& name, int level, const AnalyticsParameters& parameters) override;
    void Poll() override;
    const std::filesystem::path& logPath() const { return logPath_; }

  private:
    void AppendLevelEvent(std::string_view kind, int level);
    // Appends one whole line, its newline included.
    void Append(std::string_view line);

    std::filesystem::path folder_;
    std::filesystem::path logPath_;
    std::string levelLine_;
    bool checkedTail_ = false;
    bool configPending_ = false;
};

// Keeps every call, for tests.
class RecordingAnalytics final : public AnalyticsBackend {
  public:
    struct Call {
        std::string kind;  // "LevelStarted", "LevelFailed", "LevelCompleted", "CustomEvent"
        int level = 0;
        std::string name;
        std::vector<std::pair<std::string, std::string>> parameters;
        bool operator==(const Call&) const = default;
    };
    void LevelStarted(int level) override { calls.push_back({"LevelStarted", level, {}, {}}); }
    void LevelFailed(int level) override { calls.push_back({"LevelFailed", level, {}, {}}); }
    void LevelCompleted(int level) override { calls.push_back({"LevelCompleted", level, {}, {}}); }
    void CustomEvent(const std::string& name, int level, const AnalyticsParameters& p) override {
        calls.push_back({"CustomEvent", level, name, p.entries()});
    }
    // Simulates the arrival of a remote configuration.
    void DeliverRemoteConfig(nlohmann::json config = nlohmann::json::object()) {
        remoteConfig_ = std::move(config);
        remoteConfigLoaded_.Raise();
    }
    std::vector<Call> calls;
};

// The remote configuration file's content: a JSON object. Throws io::DataError naming the file otherwise.
nlohmann::json ParseRemoteConfig(const std::string& text, const std::string& file);

inline constexpr std::size_t kMaxAnalyticsLogBytes = 256u << 20;

// Reads an analytics log: one object per line; a torn last line (a crash mid-append) is skipped, other
// unreadable lines are skipped with a warning naming the file and line.
std::vector<nlohmann::json> ReadAnalyticsLog(const std::filesystem::path& path);

struct Analytics {
    static ServiceSlot<AnalyticsBackend>& slot();
    static AnalyticsBackend& Get() { return *slot().Get(); }
};

}  // namespace engine::sdk
