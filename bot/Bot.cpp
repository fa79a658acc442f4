/*
 * Turns what the bot sees into one finger's movements. Each Sample either steers, lets go of a
 * finger that has nothing left to steer, or works the menus, and then has the hand report its
 * state. Menu taps and the start of a level pass through Ready, which holds them back for a
 * reaction time. When steering, the press that starts the level stays down and Steer goes on
 * sliding that same finger.
 */
#include "bot/Bot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "bot/Upgrades.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"
#include "runner/SplineCharacterClampController.h"
#include "ui/CustomIdleUpgradeButton.h"

namespace bot {

namespace {

constexpr const char* kCollectButton = "CollectButton";
constexpr const char* kNextButton = "NextButton";
constexpr const char* kRetryButton = "RetryButton";
constexpr const char* kStartPanel = "GameStartPanel";
constexpr const char* kStartTarget = "play area";
constexpr float kOnTarget = 0.01f;  // metres

}  // namespace

Bot::Bot(BotOptions options) : options_(options), random_(options.seed) {}

void Bot::Sample(engine::RawInput& raw, double time) {
    // The first sample has no predecessor, so its step is 0 and the finger cannot jump.
    const float dt = last_ < 0.0 ? 0.0f : static_cast<float>(time - last_);
    last_ = time;
    // While a tap is under way nothing new is decided; Report lifts the finger when its time is
    // up.
    if (!hand_.tapping()) {
        const bool level = view_.SeeGun(sight_.gun);
        if (level && view_.Controllable()) {
            Steer(time, dt);
        } else if (hand_.down()) {
            hand_.Lift(time);
        } else {
            Menus(time, level);
        }
    }
    hand_.Report(raw, time);
}

// Holds one target at a time: asking for another one starts a new wait. First asked at 10.0 s with
// 0.4 drawn, it answers true from 10.4 s, then forgets the target, so a repeat waits again.
bool Bot::Ready(const std::string& target, double now) {
    if (pending_ != target) {
        pending_ = target;
        readyAt_ = now + static_cast<double>(random_.Range(static_cast<float>(kReactionMin),
                                                           static_cast<float>(kReactionMax)));
    }
    if (now < readyAt_) return false;
    pending_.clear();
    return true;
}

void Bot::TapButton(const std::string& name, engine::Vector2 centre, double now) {
    const engine::Vector2 half = screen_.ButtonHalfSize(name);
    // Lands at most half the half size from the centre: with a half width of 100 pixels, within 50
    // either side.
    const engine::Vector2 at{centre.x + random_.Range(-0.5f, 0.5f) * half.x,
                             centre.y + random_.Range(-0.5f, 0.5f) * half.y};
    hand_.Tap(at, now);
    ++taps_;
}

void Bot::Menus(double now, bool levelReady) {
    for (const char* name : {kCollectButton, kNextButton, kRetryButton}) {
        const std::optional<engine::Vector2> at = screen_.Button(name);
        if (!at) {
            // A button that has gone loses its mark, so it can be tapped when it next appears.
            tappedOnce_.erase(name);
            continue;
        }
        if (tappedOnce_.count(name)) continue;
        if (Ready(name, now)) {
            TapButton(name, *at, now);
            tappedOnce_.insert(name);
        }
        return;
    }
    if (!levelReady || !screen_.Shows(kStartPanel)) {
        pending_.clear();
        return;
    }
    if (options_.upgrade) {
        std::vector<UpgradeOffer> offers;
        for (const char* name : {kIncomeButton, kFireRateButton, kShootRangeButton}) {
            if (!screen_.Button(name)) continue;
            const auto* upgrade = screen_.Find(name)->GetComponent<CustomIdleUpgradeButton>();
            if (upgrade)
                offers.push_back({name, upgrade->idleStat.CurrentCost(), upgrade->idleStat.CurrentValue()});
        }
        if (const UpgradeOffer* pick = NextUpgrade(offers)) {
            // Returns even while the reaction time runs, so the level does not start while an
            // upgrade is still picked.
            if (Ready(pick->button, now)) TapButton(pick->button, *screen_.Button(pick->button), now);
            return;
        }
    }
    StartLevel(now);
}

void Bot::StartLevel(double now) {
    const std::optional<engine::Vector2> at = screen_.FreePoint();
    if (!at || !Ready(kStartTarget, now)) return;
    // The steering thumb stays down from the press that starts the run.
    if (options_.steering == Steering::Steer)
        hand_.Press(*at, now);
    else
        hand_.Tap(*at, now);
    ++taps_;
}

void Bot::Steer(double now, float dt) {
    if (options_.steering == Steering::Straight) return;
    if (!hand_.down()) {
        if (const std::optional<engine::Vector2> at = screen_.FreePoint()) hand_.Press(*at, now);
        return;
    }
    const float width = static_cast<float>(engine::Screen::width());
    // On a screen 1000 pixels wide the finger is lifted left of 80 or right of 920; a later frame
    // presses again at the free point.
    if (hand_.position().x < kRegripEdge * width || hand_.position().x > (1.0f - kRegripEdge) * width) {
        hand_.Lift(now);
        return;
    }
    // Starts at 0, so the first steering frame plans at once, then every fourth one does; the
    // frames between follow the old plan.
    if (--replanIn_ <= 0) {
        view_.SeeAhead(sight_.gun, sight_.ahead);
        plan_ = planner_.PlanLanes(sight_, tuning_);
        replanIn_ = kReplanFrames;
    }
    const float target = plan_.anything ? plan_.targetX : 0.0f;
    const float error = target - sight_.gun.x;
    if (std::fabs(error) < kOnTarget) return;
    const float most = tuning_.steerSpeed * dt;
    const float step = std::clamp(error, -most, most);
    const auto* steering = view_.Steering();
    const float sensitivity = steering && steering->Sensitivity() > 0.0f ? steering->Sensitivity() : 1.0f;
    // Metres to pixels, less the sensitivity: 0.05 m at 120 pixels a metre and sensitivity 2 is a
    // slide of 3 pixels.
    hand_.Slide(step * PixelsPerMetre() / sensitivity);
}

float Bot::PixelsPerMetre() const {
    const float fallback = static_cast<float>(engine::Screen::width()) / 8.0f;
    const engine::Camera* camera = engine::Camera::main();
    const engine::Transform* steer = view_.Steer();
    const engine::Transform* runner = view_.Runner();
    if (!camera || !steer || !runner) return fallback;
    const engine::Vector3 at = steer->position();
    // Projects the steered point and the same point moved by the runner's right vector. The sign
    // is kept, so a view that mirrors left and right turns the slide round too.
    const float ppm = camera->WorldToScreenPoint(at + runner->right()).x - camera->WorldToScreenPoint(at).x;
    return std::fabs(ppm) < 1.0f ? fallback : ppm;
}

}  // namespace bot
