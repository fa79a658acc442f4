#pragma once
// Writes down each level as it is played, from the game's own events, for the headless host's --levels
// report. A level opens when its scene has loaded and closes when the next level is asked for (the
// success panel's next, the fail panel's retry: both raise OnLevelFinish) or when its scene fails to load;
// every closed level is handed to the callback. The managers must exist when it is made.
#include <functional>
#include <optional>

#include "bot/CoinLedger.h"
#include "bot/LevelReport.h"
#include "engine/event/Subscriptions.h"

namespace bot {

class LevelRecorder {
  public:
    using Sink = std::function<void(const LevelReport&)>;

    explicit LevelRecorder(Sink sink);
    LevelRecorder(const LevelRecorder&) = delete;
    LevelRecorder& operator=(const LevelRecorder&) = delete;

    int closed() const { return closed_; }
    // Game seconds since the open level's scene loaded (0 when none is open).
    double openFor() const;
    const CoinLedger& ledger() const { return ledger_; }

    // Once a frame, after it has run.
    void EndFrame() { ledger_.EndFrame(); }

  private:
    void Opened();
    void Started();
    void Ended(bool success);
    void Finished();
    void LoadFailed(const std::string& scene, const std::string& error);
    void Close(LevelReport report);

    Sink sink_;
    CoinLedger ledger_;
    std::optional<LevelReport> open_;
    int loadingIndex_ = 0;
    int loadingLevel_ = 1;
    double openedAt_ = 0.0;
    double startedAt_ = -1.0;
    double earnedAtStart_ = 0.0;
    double earnedAtClose_ = 0.0;  // the ledger's totals when the last level closed
    double spentAtClose_ = 0.0;
    int closed_ = 0;
    engine::Subscriptions subs_;
    engine::Subscriptions levelSubs_;  // the open level's gun and bottles
};

}  // namespace bot
