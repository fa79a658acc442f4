#pragma once
// The bot that plays the game through its input, as a finger would: an input source that, each frame,
// looks at the screen and the level (ScreenReader, TrackView) and presses, holds, slides or lifts its one
// finger (Hand). It never calls the game.
//   Panels: collects the offline income, presses next on the success panel and retry on the fail panel.
//   Start screen: with upgrades on, buys what Upgrades picks, then presses the play area, which starts the
//   level.
//   Level: keeps the finger down and slides it so the gun heads where the LanePlanner says; a finger that
//   nears the screen's edge is lifted and put down again in the middle. Straight taps to start and never
//   steers.
// A tap waits a reaction time drawn from the seed and lands somewhere in the middle of its button; a
// one-off button (collect, next, retry) is tapped once until it has gone away.
#include <set>
#include <string>

#include "bot/BotOptions.h"
#include "bot/Hand.h"
#include "bot/LanePlanner.h"
#include "bot/ScreenReader.h"
#include "bot/Sight.h"
#include "bot/TrackView.h"
#include "engine/input/Input.h"
#include "engine/random/Random.h"

namespace bot {

class Bot final : public engine::InputSource {
  public:
    static constexpr double kReactionMin = 0.3;  // seconds
    static constexpr double kReactionMax = 0.7;
    static constexpr int kReplanFrames = 4;
    static constexpr float kRegripEdge = 0.08f;  // share of the screen's width

    explicit Bot(BotOptions options);

    void Sample(engine::RawInput& raw, double time) override;

    int taps() const { return taps_; }

  private:
    void Menus(double now, bool levelReady);
    void Steer(double now, float dt);
    void StartLevel(double now);
    // True once the reaction time for `target` has passed since it was first seen.
    bool Ready(const std::string& target, double now);
    void TapButton(const std::string& name, engine::Vector2 centre, double now);
    float PixelsPerMetre() const;

    BotOptions options_;
    engine::RandomSource random_;
    PlannerTuning tuning_;
    Hand hand_;
    ScreenReader screen_;
    TrackView view_;
    Sight sight_;
    LanePlanner planner_;
    Plan plan_;
    int replanIn_ = 0;
    double last_ = -1.0;
    std::string pending_;
    double readyAt_ = 0.0;
    std::set<std::string> tappedOnce_;
    int taps_ = 0;
};

}  // namespace bot
