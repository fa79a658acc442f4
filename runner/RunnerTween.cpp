/*
 * Runs tweens as records in a world system. Float and Rotate wrap their work in closures and add a
 * record, and TweenPhase advances the live records by one step per call. A start value is read on
 * the record's first step, not when the tween is requested. Killing only marks a record, and
 * TweenPhase erases marked ones after its loop, so callbacks may kill or add tweens while the loop
 * runs.
 */
#include "runner/RunnerTween.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/object/World.h"
#include "engine/object/WorldSystem.h"

namespace Orv::SplineMovementSystem::RunnerTween {

namespace {

// Quick start and slow end: 0.5 gives 0.75, while 0 and 1 map to themselves.
float OutQuad(float t) {
    return t * (2.0f - t);
}

class RunnerTweens final : public engine::WorldSystem {
  public:
    explicit RunnerTweens(engine::World&) {}

    struct Record {
        std::string id;
        engine::Ref<engine::Object> target;
        float duration = 0.0f;
        float elapsed = 0.0f;
        bool started = false;
        bool dead = false;
        std::function<void()> start;
        std::function<void(float)> apply;  // eased progress
        std::function<void()> onUpdate;
        std::function<void()> onComplete;
    };

    void Add(std::unique_ptr<Record> r) { records_.push_back(std::move(r)); }
    void Kill(const std::string& id) {
        // Erasing here would shift the indexes under TweenPhase when a callback kills a tween.
        for (auto& r : records_)
            if (r->id == id) r->dead = true;
    }
    bool IsTweening(const std::string& id) const {
        return std::any_of(records_.begin(), records_.end(),
                           [&](const auto& r) { return !r->dead && r->id == id; });
    }

    void TweenPhase(float dt) override {
        // Records added by callbacks wait for the next frame.
        const size_t count = records_.size();
        for (size_t i = 0; i < count; ++i) {
            Record* r = records_[i].get();
            if (r->dead) continue;
            // Without a live target no closure runs, since the closures may hold pointers into the
            // object.
            if (!r->target) {
                r->dead = true;
                continue;
            }
            if (!r->started) {
                r->started = true;
                r->start();
            }
            // Capped so that a long frame lands exactly on the end: with duration 2, elapsed 1.9
            // and dt 0.3 give 2.0 and t = 1. A zero duration finishes on its first step.
            r->elapsed = std::min(r->duration, r->elapsed + dt);
            float t = r->duration > 0.0f ? r->elapsed / r->duration : 1.0f;
            r->apply(OutQuad(t));
            if (r->onUpdate) engine::World::Guard(nullptr, "a tween update", r->onUpdate);
            // onUpdate may have killed this record, and a killed tween must not complete.
            if (r->dead) continue;
            if (t >= 1.0f) {
                // Marked before the callback, so IsTweening no longer counts this record inside
                // onComplete.
                r->dead = true;
                if (r->onComplete) engine::World::Guard(nullptr, "a tween completion", r->onComplete);
            }
        }
        records_.erase(
            std::remove_if(records_.begin(), records_.end(), [](const auto& r) { return r->dead; }),
            records_.end());
    }

  private:
    // Held through pointers so that a record keeps its address when a callback's Add makes the
    // vector grow during TweenPhase.
    std::vector<std::unique_ptr<Record>> records_;
};

RunnerTweens& Tweens() {
    return engine::World::Current().GetSystem<RunnerTweens>();
}

}  // namespace

void Kill(const std::string& id) {
    Tweens().Kill(id);
}

bool IsTweening(const std::string& id) {
    return Tweens().IsTweening(id);
}

void Float(const engine::Object* target, std::function<float()> get, std::function<void(float)> set, float to,
           float duration, const std::string& id, std::function<void()> onUpdate,
           std::function<void()> onComplete) {
    auto r = std::make_unique<RunnerTweens::Record>();
    // Shared by the two closures: start fills it on the first step and apply reads it on every
    // step.
    auto from = std::make_shared<float>(0.0f);
    r->id = id;
    r->target = const_cast<engine::Object*>(target);
    r->duration = duration;
    r->start = [from, get] { *from = get(); };
    // From 4 to 10, an eased progress of 0.75 sets 8.5.
    r->apply = [from, set, to](float t) { set(*from + (to - *from) * t); };
    r->onUpdate = std::move(onUpdate);
    r->onComplete = std::move(onComplete);
    Tweens().Add(std::move(r));
}

void Rotate(engine::Transform* target, engine::Vector3 eulerAngles, float duration, const std::string& id) {
    auto r = std::make_unique<RunnerTweens::Record>();
    auto from = std::make_shared<engine::Quaternion>();
    engine::Ref<engine::Transform> t(target);
    engine::Quaternion to = engine::Quaternion::Euler(eulerAngles);
    r->id = id;
    r->target = target;
    r->duration = duration;
    r->start = [from, t] {
        if (t) *from = t->rotation();
    };
    r->apply = [from, t, to](float p) {
        if (t) t->SetRotation(engine::Quaternion::SlerpUnclamped(*from, to, p));
    };
    Tweens().Add(std::move(r));
}

}  // namespace Orv::SplineMovementSystem::RunnerTween
