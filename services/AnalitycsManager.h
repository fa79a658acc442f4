#pragma once
// Counts app starts under an install id and reports level start, failure, completion and custom events
// to the analytics service, each with the displayed level number ("FakeLevel", 1 when absent).
#include <string>

#include "core/Singleton.h"
#include "engine/event/Subscriptions.h"

class AnalitycsManager : public Orv::Utilities::Singleton<AnalitycsManager> {
  public:
    // Forwards as a custom event with one parameter; also the listener of OnLogEvent.
    void LogEvent(std::string name, std::string paramName, std::string paramValue);

    void BeforeFirstFrame() override;
    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }
    void OnAppPause(bool paused) override;

    void OnLevelStarted();
    void OnStageFailed();
    void OnStageSucceeded();

  private:
    engine::Subscriptions subs_;
};
