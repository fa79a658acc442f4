/*
 * Advances scaled, unscaled and fixed clocks. BeginFrame comes first in a frame; NextFixedStep is
 * then called until it returns false, so fixed time catches up with game time.
 */
#include "engine/time/Time.h"

#include <algorithm>
#include <string>

#include "engine/object/World.h"
#include "engine/settings/Log.h"

namespace engine {

void TimeState::SetTimeScale(float scale) {
    if (scale < 0.0f) {
        Log::Warning("Time scale " + std::to_string(scale) + " is negative; using 0");
        scale = 0.0f;
    }
    timeScale_ = scale;
}

void TimeState::BeginFrame(float realDelta) {
    realDelta = std::max(0.0f, realDelta);
    ++frameCount_;
    unscaledDeltaTime_ = realDelta;
    unscaledTime_ += realDelta;
    // The cap comes before the scale: a 0.5 s frame at scale 2 adds about 0.667 s of game time,
    // while unscaled time gets the full 0.5.
    deltaTime_ = std::min(realDelta, maximumDeltaTime_) * timeScale_;
    time_ += deltaTime_;
}

// Grants one step per call. From zero, game time 0.05 with a 0.02 step yields two steps and
// carries 0.01 over.
bool TimeState::NextFixedStep() {
    // Same tolerance as routine waits: 1/60 s frames must not drift a step late.
    if (fixedTime_ + fixedDeltaTime_ > time_ + 1e-6) return false;
    fixedTime_ += fixedDeltaTime_;
    return true;
}

float Time::time() { return World::Current().time().time(); }
float Time::deltaTime() { return World::Current().time().deltaTime(); }
float Time::unscaledTime() { return World::Current().time().unscaledTime(); }
float Time::unscaledDeltaTime() { return World::Current().time().unscaledDeltaTime(); }
float Time::timeScale() { return World::Current().time().timeScale(); }
void Time::SetTimeScale(float scale) { World::Current().time().SetTimeScale(scale); }
float Time::fixedDeltaTime() { return World::Current().time().fixedDeltaTime(); }
long long Time::frameCount() { return World::Current().time().frameCount(); }

}  // namespace engine
