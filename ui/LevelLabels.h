#pragma once
// HUD labels:
//   LevelTextController: "Level <n>" on scene loaded, n the displayed level number ("FakeLevel", 1 when
//     absent); each stage success stores n + 1, shown from the next scene loaded. It never wraps.
//   LevelTimeCounter: "Not Started" on scene loaded, "Play Time: <s>" each frame from level start (game
//     time, whole seconds rounded), "LevelFinished: <s>" on level finish. One routine object counts every
//     level: stopped at level finish, resumed at the next level start.
//   GameTitleTextController: the app's product name.
#include "engine/event/Subscriptions.h"
#include "engine/object/Object.h"
#include "engine/render/TextLabel.h"
#include "engine/routine/Routine.h"

namespace Orv::UI {

class LevelTextController : public engine::Component {
  public:
    static constexpr const char* kPrefix = "Level ";

    engine::TextLabel* LevelDisplayText();
    void SetFakeLevelText();
    void SetFakeLevel();

    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }

  private:
    engine::Ref<engine::TextLabel> levelDisplayText_;
    engine::Subscriptions subs_;
};

class LevelTimeCounter : public engine::Component {
  public:
    float startTime = 0.0f;
    float timePassed = 0.0f;

    engine::TextLabel* counterText();
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override { subs_.Clear(); }

  private:
    void StartCounting();
    void StopCounting();
    engine::Routine Counting();

    engine::Ref<engine::TextLabel> counterText_;
    engine::Routine counting_;
    engine::Subscriptions subs_;
};

class GameTitleTextController : public engine::Component {
  public:
    void BeforeFirstFrame() override;
};

// Seconds as whole seconds, rounded half away from zero: 12.7 -> "13".
std::string WholeSecondsText(float seconds);

}  // namespace Orv::UI
