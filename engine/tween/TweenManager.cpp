#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <exception>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/object/World.h"
#include "engine/settings/Log.h"

namespace engine {

using tween_detail::Clock;
using tween_detail::State;
using tween_detail::Timing;

namespace {
// Custom tracks read and write through the caller's getter and setter, which may create tweens (moving
// the pool's arrays) or destroy objects; the built-in tracks run no code of the caller's.
template <class Track>
constexpr bool kCallsOut = std::is_same_v<Track, tween_detail::CustomTrack>;
// The facade's shortcut to the current World's manager; cleared when that manager goes away.
const World* g_cachedWorld = nullptr;
constexpr size_t kPrefetchAhead = 16;
constexpr size_t kPrefetchFrom = 4096;
TweenManager* g_cachedManager = nullptr;
}  // namespace

TweenManager::TweenManager(World& world)
    : world_(world), ids_([this](const tween_detail::SlotList& members, tween_detail::IdTable::Index to) {
          members.ForEach([&](uint32_t s) { slots_[s].id = to; });
      }) {}

TweenManager::~TweenManager() {
    if (g_cachedManager == this) {
        g_cachedManager = nullptr;
        g_cachedWorld = nullptr;
    }
}

TweenManager& TweenManager::Current() {
    World& world = World::Current();
    if (g_cachedWorld == &world && g_cachedManager) return *g_cachedManager;
    TweenManager& manager = world.GetSystem<TweenManager>();
    g_cachedWorld = &world;
    g_cachedManager = &manager;
    return manager;
}

template <class F>
decltype(auto) TweenManager::VisitPool(Kind kind, F&& f) {
    switch (kind) {
        case Kind::Vector:
            return f(vectors_);
        case Kind::Rotation:
            return f(rotations_);
        case Kind::Effect:
            return f(effects_);
        case Kind::Custom:
            return f(customs_);
        case Kind::Float:
        case Kind::Sequence:
            break;
    }
    return f(floats_);
}

template <class Track>
void TweenManager::StartTrack(Track& track) {
    if constexpr (std::is_same_v<Track, tween_detail::EffectTrack>)
        track.Start(world_.random());
    else
        track.Start();
}

// ---------------------------------------------------------------- creation

uint32_t TweenManager::NewSlot(Kind kind, uint32_t dense) {
    uint32_t s;
    if (!freeSlots_.empty()) {
        s = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        s = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[s];
    slot.kind = kind;
    slot.dense = dense;
    slot.live = true;
    slot.sequence = kNoSlot;
    slot.id = tween_detail::IdTable::kNone;
    slot.pendingRelease = false;
    ++live_;
    return s;
}

template <class Track>
TweenKey TweenManager::Add(Pool<Track>& pool, Kind kind, Track&& track, float duration,
                           const Object* target) {
    MaybeCompact();
    const auto dense = static_cast<uint32_t>(pool.clocks.size());
    std::shared_ptr<detail::Life> owner;
    if (target) {
        const std::shared_ptr<detail::Life>& life = target->life();
        // A restart by id nearly always follows a kill on the same target, whose slot is the one reused
        // next: take over the dead record's reference instead of counting a new one.
        if (!freeSlots_.empty()) {
            const Slot& reused = slots_[freeSlots_.back()];
            const uint32_t old = reused.dense;
            if (reused.kind == kind && old < pool.slots.size() && pool.clocks[old].state == State::Dead &&
                pool.owners[old].get() == life.get())
                owner = std::move(pool.owners[old]);
        }
        if (!owner) owner = life;
        track.life = owner.get();
    }
    const uint32_t s = NewSlot(kind, dense);
    Clock clock;
    Timing timing;
    tween_detail::SetDuration(clock, timing, duration);
    pool.clocks.push_back(clock);
    pool.timings.push_back(timing);
    pool.tracks.push_back(std::move(track));
    pool.slots.push_back(s);
    pool.owners.push_back(std::move(owner));
    return {this, s, slots_[s].generation};
}

TweenKey TweenManager::AddFloat(tween_detail::FloatTrack track, float duration, const Object* target) {
    return Add(floats_, Kind::Float, std::move(track), duration, target);
}
TweenKey TweenManager::AddVector(tween_detail::VectorTrack track, float duration, const Object* target) {
    return Add(vectors_, Kind::Vector, std::move(track), duration, target);
}
TweenKey TweenManager::AddRotation(tween_detail::RotationTrack track, float duration, const Object* target) {
    return Add(rotations_, Kind::Rotation, std::move(track), duration, target);
}
TweenKey TweenManager::AddEffect(tween_detail::EffectTrack track, float duration, const Object* target) {
    return Add(effects_, Kind::Effect, std::move(track), duration, target);
}
TweenKey TweenManager::AddCustom(std::unique_ptr<tween_detail::CustomTrackBase> impl, float duration,
                                 const Object* target) {
    tween_detail::CustomTrack track;
    track.impl = std::move(impl);
    return Add(customs_, Kind::Custom, std::move(track), duration, target);
}

TweenKey TweenManager::AddSequence() {
    MaybeCompact();
    const auto dense = static_cast<uint32_t>(sequences_.size());
    const uint32_t s = NewSlot(Kind::Sequence, dense);
    auto seq = std::make_unique<SequenceRecord>();
    seq->slot = s;
    sequences_.push_back(std::move(seq));
    return {this, s, slots_[s].generation};
}

// ---------------------------------------------------------------- frame

void TweenManager::TweenPhase(float dt) {
    CompactAll();
    const uint64_t epoch = Object::destroyedCount();
    pinned_ = true;
    UpdatePool(floats_, dt);
    UpdatePool(vectors_, dt);
    UpdatePool(rotations_, dt);
    UpdatePool(effects_, dt);
    UpdatePool(customs_, dt);
    // Sequences created by a callback this frame wait for the next one.
    const size_t n = sequences_.size();
    for (size_t i = 0; i < n; ++i) AdvanceSequence(*sequences_[i], dt);
    pinned_ = false;
    // Every record met this frame was checked (or nothing died since the last check), and records created
    // since had live targets: unless something died meanwhile, all targets are alive at this count.
    if (Object::destroyedCount() == epoch) verifiedEpoch_ = epoch;
    CompactAll();
}

template <class Track>
void TweenManager::UpdatePool(Pool<Track>& pool, float dt) {
    // Small pools stay in cache; prefetching would only add work.
    if (pool.clocks.size() >= kPrefetchFrom)
        UpdateRecords<true>(pool, dt);
    else
        UpdateRecords<false>(pool, dt);
}

template <bool kPrefetch, class Track>
void TweenManager::UpdateRecords(Pool<Track>& pool, float dt) {
    // Tweens created by callbacks during the loop start next frame.
    const size_t n = pool.clocks.size();
    // Targets need checking only once something died since they were last known alive; only callbacks
    // (and the full step, which may run them) can destroy objects while the loop runs.
    bool check = Object::destroyedCount() != verifiedEpoch_;
    Clock* clocks = pool.clocks.data();
    Track* tracks = pool.tracks.data();
    // A callback may add records and move the arrays.
    auto reload = [&] {
        check = Object::destroyedCount() != verifiedEpoch_;
        clocks = pool.clocks.data();
        tracks = pool.tracks.data();
    };
    for (size_t i = 0; i < n; ++i) {
        // Targets are scattered over the heap: start fetching a few records ahead so the misses overlap.
        if (kPrefetch && i + kPrefetchAhead < n) {
            const Track& ahead = tracks[i + kPrefetchAhead];
            if (check) __builtin_prefetch(ahead.life);
            if constexpr (requires { ahead.object; }) __builtin_prefetch(ahead.object, 1);
        }
        Clock& c = clocks[i];
        if (c.state == State::Running) {
            const float e = c.elapsed + dt;
            const float p = e * c.invDuration;
            if (p < 1.0f) {
                Track& track = tracks[i];
                if (check && !track.Alive()) {
                    MarkRecordDead(pool, i);
                    Retire(pool.slots[i]);
                    continue;
                }
                c.elapsed = e;
                track.Apply(c.Position(p));
                if constexpr (kCallsOut<Track>) reload();
                if (clocks[i].hasUpdate) {
                    RunUpdate(pool.slots[i]);
                    reload();
                }
                continue;
            }
        } else if (c.state != State::Waiting) {
            continue;
        }
        float left;
        StepOne(pool, i, dt, &left);
        reload();
    }
}

// The full step: delay, start, loop ends and completion. Returns true when the tween is over.
template <class Track>
bool TweenManager::StepOne(Pool<Track>& pool, size_t i, float dt, float* left) {
    *left = 0.0f;
    bool finished = false;
    if (!pool.timings[i].started) {
        Timing& tm = pool.timings[i];
        if (tm.delay > 0.0f) {
            tm.delay -= dt;
            if (tm.delay > 0.0f) return false;
            dt = -tm.delay;
            tm.delay = 0.0f;
        }
        if (pool.tracks[i].Alive()) {
            StartTrack(pool.tracks[i]);
            pool.timings[i].started = true;
            if (pool.clocks[i].state == State::Waiting) pool.clocks[i].state = State::Running;
        }
    }
    if (!pool.tracks[i].Alive()) {
        const uint32_t s = pool.slots[i];
        if (slots_[s].sequence != kNoSlot) {
            KillSequence(slots_[s].sequence);
        } else {
            MarkDead(s);
        }
        return true;
    }
    {
        Clock& c = pool.clocks[i];
        Timing& tm = pool.timings[i];
        if (tm.duration <= 0.0f) {
            tween_detail::JumpToEnd(c, tm);
            finished = true;
            *left = dt;
        } else {
            c.elapsed += dt;
            while (c.elapsed >= tm.duration) {
                if (tm.loops >= 0 && tm.loop + 1 >= tm.loops) {
                    *left = c.elapsed - tm.duration;
                    c.elapsed = tm.duration;
                    finished = true;
                    break;
                }
                c.elapsed -= tm.duration;
                ++tm.loop;
                if (tm.loopType == LoopType::Yoyo)
                    c.backward = !c.backward;
                else if (tm.loopType == LoopType::Incremental)
                    c.base += 1.0f;
            }
        }
        pool.tracks[i].Apply(c.Position(finished ? 1.0f : std::min(c.elapsed * c.invDuration, 1.0f)));
    }
    // The clock is looked up again: a setter may have moved the arrays.
    const bool hasUpdate = pool.clocks[i].hasUpdate;
    const uint32_t s = pool.slots[i];
    const uint32_t generation = slots_[s].generation;
    if (hasUpdate) RunUpdate(s);
    // Unless the update callback killed or completed it, the record dies with its slot: a live slot's
    // record is never dead, which lets a kill mark it without reading it.
    if (finished && slots_[s].live && slots_[s].generation == generation) {
        MarkRecordDead(pool, i);
        Finish(s);
    }
    return finished;
}

bool TweenManager::StepAlive(const SequenceRecord::Step& step) const {
    const Slot& slot = slots_[step.slot];
    return slot.live && slot.generation == step.generation;
}

void TweenManager::AdvanceSequence(SequenceRecord& seq, float dt) {
    if (seq.dead) return;
    if (seq.delay > 0.0f) {
        seq.delay -= dt;
        if (seq.delay > 0.0f) return;
        dt = -seq.delay;
        seq.delay = 0.0f;
    }
    const uint32_t self = seq.slot;
    const uint32_t generation = slots_[self].generation;
    auto alive = [&] { return slots_[self].live && slots_[self].generation == generation; };
    while (alive() && seq.current < seq.steps.size()) {
        SequenceRecord::Step& step = seq.steps[seq.current];
        if (step.callback) {
            std::function<void()> callback = step.callback;
            ++seq.current;
            Invoke(callback, "sequence callback");
            continue;
        }
        if (step.slot == kNoSlot) {
            seq.stepElapsed += dt;
            if (seq.stepElapsed < step.interval) break;
            dt = seq.stepElapsed - step.interval;
            seq.stepElapsed = 0.0f;
            ++seq.current;
            continue;
        }
        if (!StepAlive(step)) {
            ++seq.current;
            continue;
        }
        const Slot& stepSlot = slots_[step.slot];
        float left = 0.0f;
        const bool done =
            VisitPool(stepSlot.kind, [&](auto& pool) { return StepOne(pool, stepSlot.dense, dt, &left); });
        if (!done) break;
        dt = left;
        ++seq.current;
    }
    if (!alive()) return;
    if (slots_[self].callbacks) RunUpdate(self);
    if (alive() && seq.current >= seq.steps.size()) {
        seq.dead = true;
        ++deadSequences_;
        Finish(self);
    }
}

// ---------------------------------------------------------------- kill and complete

void TweenManager::Kill(std::string_view id) {
    const auto entry = ids_.Find(id);
    if (entry == tween_detail::IdTable::kNone) return;
    while (!ids_.members(entry).empty()) KillSlot(ids_.members(entry).back());
}

void TweenManager::Complete(std::string_view id) {
    const auto entry = ids_.Find(id);
    if (entry == tween_detail::IdTable::kNone || ids_.members(entry).empty()) return;
    // Only the tweens carrying the id now: completing one that has not started reads its start value,
    // which for a getter is the caller's code, free to start tweens with the same id (and to grow the id
    // table under this entry).
    if (ids_.members(entry).size() == 1) {
        CompleteSlot(ids_.members(entry).back());
        return;
    }
    std::vector<std::pair<uint32_t, uint32_t>> carried;  // slot, generation
    ids_.members(entry).ForEach([&](uint32_t s) { carried.emplace_back(s, slots_[s].generation); });
    // Latest first, the order a kill takes them in.
    for (auto it = carried.rbegin(); it != carried.rend(); ++it)
        if (slots_[it->first].live && slots_[it->first].generation == it->second) CompleteSlot(it->first);
}

bool TweenManager::IsTweening(std::string_view id) const {
    const auto entry = ids_.Find(id);
    return entry != tween_detail::IdTable::kNone && !ids_.members(entry).empty();
}

void TweenManager::KillAll() {
    for (uint32_t s = 0; s < slots_.size(); ++s)
        if (slots_[s].live) KillSlot(s);
}

void TweenManager::KillSlot(uint32_t s) {
    Slot& slot = slots_[s];
    if (!slot.live) return;
    if (slot.sequence != kNoSlot) {
        KillSequence(slot.sequence);
    } else if (slot.kind == Kind::Sequence) {
        KillSequence(s);
    } else {
        MarkDead(s);
    }
}

void TweenManager::CompleteSlot(uint32_t s) {
    Slot& slot = slots_[s];
    if (!slot.live) return;
    if (slot.sequence != kNoSlot) {
        CompleteSequence(slot.sequence);
    } else if (slot.kind == Kind::Sequence) {
        CompleteSequence(s);
    } else {
        VisitPool(slot.kind, [&](auto& pool) { CompleteRecord(pool, slot.dense, s, false); });
    }
}

template <class Track>
void TweenManager::CompleteRecord(Pool<Track>& pool, size_t i, uint32_t s, bool sequenceStep) {
    // A getter or setter run below may add records; compaction waits so `i` stays this record. It may
    // also kill this tween and start another in its slot, which must survive.
    const bool wasPinned = std::exchange(pinned_, true);
    const uint32_t generation = slots_[s].generation;
    // The frame loop checked every record it visits when nothing had died since; it does not visit
    // sequence steps.
    const bool knownAlive = !sequenceStep && Object::destroyedCount() == verifiedEpoch_;
    if (knownAlive || pool.tracks[i].Alive()) {
        if (!pool.timings[i].started) {
            StartTrack(pool.tracks[i]);
            pool.timings[i].started = true;
        }
        tween_detail::JumpToEnd(pool.clocks[i], pool.timings[i]);
        // A getter may have destroyed the target.
        if (!kCallsOut<Track> || pool.tracks[i].Alive()) pool.tracks[i].Apply(pool.clocks[i].Position(1.0f));
    }
    pinned_ = wasPinned;
    // MarkDead, knowing the record.
    if (slots_[s].live && slots_[s].generation == generation) {
        MarkRecordDead(pool, i);
        Retire(s);
    }
}

void TweenManager::KillSequence(uint32_t s) {
    SequenceRecord& seq = *sequences_[slots_[s].dense];
    for (const auto& step : seq.steps)
        if (step.slot != kNoSlot && StepAlive(step)) MarkDead(step.slot);
    if (!seq.dead) {
        seq.dead = true;
        ++deadSequences_;
    }
    Retire(s);
}

void TweenManager::CompleteSequence(uint32_t s) {
    SequenceRecord& seq = *sequences_[slots_[s].dense];
    for (size_t k = seq.current; k < seq.steps.size(); ++k) {
        const auto& step = seq.steps[k];
        if (step.slot == kNoSlot || !StepAlive(step)) continue;
        const Slot& stepSlot = slots_[step.slot];
        VisitPool(stepSlot.kind, [&](auto& pool) { CompleteRecord(pool, stepSlot.dense, step.slot, true); });
    }
    seq.current = seq.steps.size();
    KillSequence(s);
}

// Marks the record dead (dropped at the next compaction) and retires its slot.
void TweenManager::MarkDead(uint32_t s) {
    Slot& slot = slots_[s];
    if (!slot.live) return;
    if (slot.kind != Kind::Sequence) {
        // Written, not read first: the record of a live slot is never dead yet.
        VisitPool(slot.kind, [&](auto& pool) { MarkRecordDead(pool, slot.dense); });
    }
    Retire(s);
}

// The slot stops answering to handles and ids. Its callbacks stay until the record is compacted, since one
// of them may be running right now.
void TweenManager::Retire(uint32_t s) {
    Slot& slot = slots_[s];
    if (!slot.live) return;
    RemoveId(s);
    slot.live = false;
    ++slot.generation;
    --live_;
    ++dead_;
    if (slot.callbacks) {
        slot.pendingRelease = true;
        // Tells compaction to free this slot, without it visiting the slot of every dead record.
        if (slot.kind != Kind::Sequence)
            VisitPool(slot.kind, [&](auto& pool) { pool.timings[slot.dense].releaseSlot = true; });
    } else {
        // Nothing of it can be running: free the slot now, so a restart by id reuses a hot slot.
        slot.sequence = kNoSlot;
        freeSlots_.push_back(s);
    }
}

void TweenManager::Release(uint32_t s) {
    Slot& slot = slots_[s];
    if (!slot.pendingRelease) return;  // freed at retirement, possibly in use again
    slot.pendingRelease = false;
    slot.callbacks.reset();
    slot.sequence = kNoSlot;
    freeSlots_.push_back(s);
}

void TweenManager::Finish(uint32_t s) {
    std::function<void()> onComplete;
    if (slots_[s].callbacks) {
        onComplete = std::move(slots_[s].callbacks->onComplete);
        slots_[s].callbacks->onComplete = nullptr;
    }
    Retire(s);
    if (onComplete) Invoke(onComplete, "OnComplete");
}

void TweenManager::RunUpdate(uint32_t s) {
    // The callbacks live on the heap, so the function survives tweens created inside it.
    Callbacks* callbacks = slots_[s].callbacks.get();
    if (callbacks && callbacks->onUpdate) Invoke(callbacks->onUpdate, "OnUpdate");
}

void TweenManager::Invoke(const std::function<void()>& f, const char* what) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in a tween ") + what + ": " + e.what());
    } catch (...) {
        Log::Error(std::string("Exception in a tween ") + what + ": unknown exception");
    }
}

// ---------------------------------------------------------------- compaction

template <class Track>
void TweenManager::Compact(Pool<Track>& pool) {
    if (pool.dead == 0) return;
    const size_t n = pool.clocks.size();
    size_t w = 0;
    for (size_t r = 0; r < n; ++r) {
        if (pool.clocks[r].state == State::Dead) {
            if (pool.timings[r].releaseSlot) Release(pool.slots[r]);
            continue;
        }
        if (w != r) {
            pool.clocks[w] = pool.clocks[r];
            pool.timings[w] = pool.timings[r];
            pool.tracks[w] = std::move(pool.tracks[r]);
            pool.slots[w] = pool.slots[r];
            pool.owners[w] = std::move(pool.owners[r]);
        }
        slots_[pool.slots[w]].dense = static_cast<uint32_t>(w);
        ++w;
    }
    pool.clocks.resize(w);
    pool.timings.resize(w);
    pool.tracks.erase(pool.tracks.begin() + static_cast<std::ptrdiff_t>(w), pool.tracks.end());
    pool.slots.resize(w);
    pool.owners.resize(w);
    pool.dead = 0;
}

void TweenManager::CompactAll() {
    if (dead_ == 0) return;
    Compact(floats_);
    Compact(vectors_);
    Compact(rotations_);
    Compact(effects_);
    Compact(customs_);
    if (deadSequences_ > 0) {
        size_t w = 0;
        for (size_t r = 0; r < sequences_.size(); ++r) {
            if (sequences_[r]->dead) {
                Release(sequences_[r]->slot);
                continue;
            }
            if (w != r) sequences_[w] = std::move(sequences_[r]);
            slots_[sequences_[w]->slot].dense = static_cast<uint32_t>(w);
            ++w;
        }
        sequences_.resize(w);
        deadSequences_ = 0;
    }
    dead_ = 0;
}

// Outside the frame loop, dead records are dropped once they outnumber the live ones.
void TweenManager::MaybeCompact() {
    if (!pinned_ && dead_ > 64 && dead_ > live_) CompactAll();
}

// ---------------------------------------------------------------- ids

void TweenManager::RemoveId(uint32_t s) {
    Slot& slot = slots_[s];
    if (slot.id == tween_detail::IdTable::kNone) return;
    ids_.members(slot.id).remove(s);
    slot.id = tween_detail::IdTable::kNone;
}

// ---------------------------------------------------------------- handle operations

TweenManager::Slot* TweenManager::Resolve(const TweenKey& k) {
    if (k.manager != this || k.slot >= slots_.size()) return nullptr;
    Slot& slot = slots_[k.slot];
    return slot.live && slot.generation == k.generation ? &slot : nullptr;
}

const TweenManager::Slot* TweenManager::Resolve(const TweenKey& k) const {
    return const_cast<TweenManager*>(this)->Resolve(k);
}

void TweenManager::SetEase(const TweenKey& k, Ease ease) {
    Slot* slot = Resolve(k);
    if (!slot || slot->kind == Kind::Sequence) return;
    VisitPool(slot->kind, [&](auto& pool) { pool.clocks[slot->dense].ease = ease; });
}

void TweenManager::SetId(const TweenKey& k, std::string_view id) {
    Slot* slot = Resolve(k);
    if (!slot) return;
    const auto entry = ids_.Intern(id);
    if (slot->id == entry) return;
    RemoveId(k.slot);
    ids_.members(entry).push_back(k.slot);
    slot->id = entry;
}

void TweenManager::SetDelay(const TweenKey& k, float seconds) {
    Slot* slot = Resolve(k);
    if (!slot) return;
    seconds = seconds > 0.0f ? seconds : 0.0f;
    if (slot->kind == Kind::Sequence) {
        sequences_[slot->dense]->delay = seconds;
        return;
    }
    VisitPool(slot->kind, [&](auto& pool) {
        Timing& tm = pool.timings[slot->dense];
        if (!tm.started) tm.delay = seconds;
    });
}

void TweenManager::SetLoops(const TweenKey& k, int count, LoopType type) {
    Slot* slot = Resolve(k);
    if (!slot || slot->kind == Kind::Sequence) return;
    // Effects and shortest-way rotations have no meaningful "continue by the same change".
    if (type == LoopType::Incremental && (slot->kind == Kind::Effect || slot->kind == Kind::Rotation))
        type = LoopType::Restart;
    VisitPool(slot->kind, [&](auto& pool) {
        Timing& tm = pool.timings[slot->dense];
        tm.loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        tm.loopType = type;
    });
}

void TweenManager::SetOnUpdate(const TweenKey& k, std::function<void()> f) {
    Slot* slot = Resolve(k);
    if (!slot) return;
    const bool has = static_cast<bool>(f);
    CallbacksOf(*slot).onUpdate = std::move(f);
    if (slot->kind != Kind::Sequence)
        VisitPool(slot->kind, [&](auto& pool) { pool.clocks[slot->dense].hasUpdate = has; });
}

void TweenManager::SetOnComplete(const TweenKey& k, std::function<void()> f) {
    if (Slot* slot = Resolve(k)) CallbacksOf(*slot).onComplete = std::move(f);
}

void TweenManager::SetRelative(const TweenKey& k, bool relative) {
    Slot* slot = Resolve(k);
    if (!slot || slot->kind == Kind::Sequence) return;
    VisitPool(slot->kind, [&](auto& pool) {
        auto& track = pool.tracks[slot->dense];
        if constexpr (requires { track.relative; }) track.relative = relative;
    });
}

void TweenManager::SetTarget(const TweenKey& k, const Object* target) {
    Slot* slot = Resolve(k);
    if (!slot || slot->kind == Kind::Sequence) return;
    VisitPool(slot->kind, [&](auto& pool) {
        auto& owner = pool.owners[slot->dense];
        owner = target ? target->life() : nullptr;
        pool.tracks[slot->dense].life = owner.get();
    });
}

void TweenManager::SetFrom(const TweenKey& k, const tween_detail::AnyValue& value) {
    Slot* slot = Resolve(k);
    if (!slot || slot->kind == Kind::Sequence) return;
    bool ok = false;
    const uint32_t dense = slot->dense;
    switch (slot->kind) {
        case Kind::Float:
            if (auto* v = std::get_if<float>(&value); v && floats_.tracks[dense].Alive()) {
                floats_.tracks[dense].SetFrom(*v);
                ok = true;
            }
            break;
        case Kind::Vector:
            if (auto* v = std::get_if<Vector3>(&value); v && vectors_.tracks[dense].Alive()) {
                vectors_.tracks[dense].SetFrom(*v);
                ok = true;
            }
            break;
        case Kind::Rotation:
            if (rotations_.tracks[dense].Alive()) {
                if (auto* q = std::get_if<Quaternion>(&value)) {
                    rotations_.tracks[dense].SetFrom(*q);
                    ok = true;
                } else if (auto* e = std::get_if<Vector3>(&value)) {
                    rotations_.tracks[dense].SetFrom(Quaternion::Euler(*e));
                    ok = true;
                }
            }
            break;
        case Kind::Custom: {
            auto& track = customs_.tracks[dense];
            ok = track.Alive() && track.impl->SetFrom(value, track.relative);
            break;
        }
        case Kind::Effect:
        case Kind::Sequence:
            break;
    }
    if (!ok) Log::Warning("Tween From: the value does not fit this tween; ignored");
}

TweenManager::Callbacks& TweenManager::CallbacksOf(Slot& slot) {
    if (!slot.callbacks) slot.callbacks = std::make_unique<Callbacks>();
    return *slot.callbacks;
}

bool TweenManager::IsActive(const TweenKey& k) const {
    return Resolve(k) != nullptr;
}

void TweenManager::Kill(const TweenKey& k) {
    if (Resolve(k)) KillSlot(k.slot);
}

void TweenManager::Complete(const TweenKey& k) {
    if (Resolve(k)) CompleteSlot(k.slot);
}

void TweenManager::Append(const TweenKey& sequence, const TweenKey& step) {
    Slot* seqSlot = Resolve(sequence);
    Slot* stepSlot = Resolve(step);
    if (!seqSlot || !stepSlot || seqSlot->kind != Kind::Sequence || stepSlot->kind == Kind::Sequence ||
        stepSlot->sequence != kNoSlot) {
        Log::Warning("Sequence Append: needs a sequence and a free tween; ignored");
        return;
    }
    VisitPool(stepSlot->kind, [&](auto& pool) {
        Clock& c = pool.clocks[stepSlot->dense];
        if (c.state != State::Dead) c.state = State::Held;
    });
    stepSlot->sequence = sequence.slot;
    SequenceRecord::Step entry;
    entry.slot = step.slot;
    entry.generation = step.generation;
    sequences_[seqSlot->dense]->steps.push_back(std::move(entry));
}

void TweenManager::AppendCallback(const TweenKey& sequence, std::function<void()> f) {
    Slot* slot = Resolve(sequence);
    if (!slot || slot->kind != Kind::Sequence || !f) return;
    SequenceRecord::Step entry;
    entry.callback = std::move(f);
    sequences_[slot->dense]->steps.push_back(std::move(entry));
}

void TweenManager::AppendInterval(const TweenKey& sequence, float seconds) {
    Slot* slot = Resolve(sequence);
    if (!slot || slot->kind != Kind::Sequence) return;
    SequenceRecord::Step entry;
    entry.interval = seconds > 0.0f ? seconds : 0.0f;
    sequences_[slot->dense]->steps.push_back(std::move(entry));
}

// ---------------------------------------------------------------- handle entry points

namespace tween_detail {
void SetEase(const TweenKey& k, Ease ease) {
    k.manager->SetEase(k, ease);
}
void SetId(const TweenKey& k, std::string_view id) {
    k.manager->SetId(k, id);
}
void SetDelay(const TweenKey& k, float seconds) {
    k.manager->SetDelay(k, seconds);
}
void SetLoops(const TweenKey& k, int count, LoopType type) {
    k.manager->SetLoops(k, count, type);
}
void SetOnUpdate(const TweenKey& k, std::function<void()> f) {
    k.manager->SetOnUpdate(k, std::move(f));
}
void SetOnComplete(const TweenKey& k, std::function<void()> f) {
    k.manager->SetOnComplete(k, std::move(f));
}
void SetRelative(const TweenKey& k, bool relative) {
    k.manager->SetRelative(k, relative);
}
void SetTarget(const TweenKey& k, const Object* target) {
    k.manager->SetTarget(k, target);
}
void SetFrom(const TweenKey& k, const AnyValue& value) {
    k.manager->SetFrom(k, value);
}
bool IsActive(const TweenKey& k) {
    return k.manager->IsActive(k);
}
void Kill(const TweenKey& k) {
    k.manager->Kill(k);
}
void Complete(const TweenKey& k) {
    k.manager->Complete(k);
}
void Append(const TweenKey& sequence, const TweenKey& step) {
    sequence.manager->Append(sequence, step);
}
void AppendCallback(const TweenKey& sequence, std::function<void()> f) {
    sequence.manager->AppendCallback(sequence, std::move(f));
}
void AppendInterval(const TweenKey& sequence, float seconds) {
    sequence.manager->AppendInterval(sequence, seconds);
}
}  // namespace tween_detail

}  // namespace engine
