#pragma once
// A tween as its manager keeps it: timing, target, callbacks and id. TrackRecord<T> adds the track it
// animates; a record without one is a sequence, which advances its steps.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/memory/ReusedMemory.h"
#include "engine/object/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenOptions.h"
#include "engine/tween/detail/Track.h"

namespace engine::tween_detail {

enum class State : unsigned char {
    Waiting,  // start values not taken yet (first update or end of the delay)
    Running,
    Held,  // a sequence step: advanced by its sequence, skipped by the frame loop
    Dead,  // killed or finished; freed at the next compaction
};

struct SequenceStep {
    uint64_t serial = 0;  // a tween, or 0 for a callback or an interval
    std::function<void()> callback;
    float interval = 0.0f;
};

struct Record;

// What many tweens never use, kept aside so that records stay small.
struct Extras : UsesReusedMemory {
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    // The id's entry in the manager's map, which keeps the live records carrying each id.
    std::pair<const std::string, std::vector<Record*>>* id = nullptr;
    uint64_t sequence = 0;  // the sequence a step belongs to
};

// Kept small, since a frame reads every record: what few tweens use waits in Extras.
struct Record : UsesReusedMemory {
    virtual ~Record() = default;
    virtual void Start(RandomSource& /*random*/) {}
    // Writes the value at progress p (0 to 1) through the current loop.
    virtual void ApplyAt(float /*p*/) {}
    // Advances a running tween by dt when that keeps it within its current loop and its target is there;
    // false otherwise, leaving it as it was.
    virtual bool StepWithinLeg(float /*dt*/) { return false; }
    virtual bool SetFrom(const AnyValue& /*value*/) { return false; }
    virtual bool LoopsIncrementally() const { return false; }

    bool Alive() const { return !target || target->object; }
    Extras& EnsureExtras() {
        if (!extras) extras = std::make_unique<Extras>();
        return *extras;
    }
    uint64_t sequence() const { return extras ? extras->sequence : 0; }

    // What a frame reads for a tween within a leg comes first.
    State state = State::Waiting;
    Ease ease = kDefaultEase;
    bool backward = false;  // on a yoyo leg back
    bool started = false;
    bool hasUpdate = false;
    bool relative = false;  // the end is an offset from the start
    bool isSequence = false;
    LoopType loopType = LoopType::Restart;
    float elapsed = 0.0f;      // time into the current loop
    float invDuration = 0.0f;  // infinite for a zero duration
    float base = 0.0f;         // loops already added by incremental looping
    float duration = 0.0f;
    std::shared_ptr<detail::Life> target;  // the object it dies with, if any

    float delay = 0.0f;  // left before the start
    int loops = 1;       // -1 is endless
    int loop = 0;        // loops finished
    uint64_t serial = 0;
    std::unique_ptr<Extras> extras;
};

struct SequenceRecord final : Record {
    std::vector<SequenceStep> steps;
    size_t current = 0;
    float stepElapsed = 0.0f;
};

template <class T>
struct TrackRecord final : Record {
    explicit TrackRecord(T t) : track(std::move(t)) {}
    void Start(RandomSource& random) override { track.Start(random, relative); }
    // The eased position, with the yoyo direction and incremental loops folded in.
    void ApplyAt(float p) override { track.Apply(base + Evaluate(ease, backward ? 1.0f - p : p)); }
    bool StepWithinLeg(float dt) override {
        const float e = elapsed + dt;
        const float p = e * invDuration;
        if (!(p < 1.0f) || !Alive()) return false;
        elapsed = e;
        track.Apply(base + Evaluate(ease, backward ? 1.0f - p : p));  // ApplyAt, written out so it inlines
        return true;
    }
    bool SetFrom(const AnyValue& value) override {
        if constexpr (requires { track.SetFrom(value, relative); })
            return track.SetFrom(value, relative);
        else
            return false;
    }
    bool LoopsIncrementally() const override { return T::kLoopsIncrementally; }

    T track;
};

}  // namespace engine::tween_detail
