#pragma once
// Game time of one World. Time::X() reads the current World's clock.

namespace engine {

class TimeState {
public:
    static constexpr float kDefaultFixedDeltaTime = 0.02f;
    static constexpr float kDefaultMaximumDeltaTime = 1.0f / 3.0f;

    float time() const { return static_cast<float>(time_); }
    double timeAsDouble() const { return time_; }
    // During a physics step this is the fixed step, as game code expects.
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledTime() const { return static_cast<float>(unscaledTime_); }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float timeScale() const { return timeScale_; }
    // Negative values are clamped to 0 with a warning.
    void SetTimeScale(float scale);
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float step) { fixedDeltaTime_ = step > 0.0f ? step : kDefaultFixedDeltaTime; }
    float fixedTime() const { return static_cast<float>(fixedTime_); }
    float maximumDeltaTime() const { return maximumDeltaTime_; }
    long long frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }

    // Frame bookkeeping, called by the World.
    void BeginFrame(float realDelta);
    bool NextFixedStep();  // advances fixed time if a step is due
    void SetInFixedStep(bool v) { inFixedStep_ = v; }

private:
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double fixedTime_ = 0.0;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float timeScale_ = 1.0f;
    float fixedDeltaTime_ = kDefaultFixedDeltaTime;
    float maximumDeltaTime_ = kDefaultMaximumDeltaTime;
    long long frameCount_ = 0;
    bool inFixedStep_ = false;
};

struct Time {
    static float time();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    static long long frameCount();
};

}  // namespace engine
