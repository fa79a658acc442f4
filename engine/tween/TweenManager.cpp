#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <limits>
#include <string>

#include "engine/object/World.h"
#include "engine/settings/Log.h"

namespace engine {

namespace {

// Puts the tween on the last leg's end: the state a completed tween rests in. Endless loops end the
// current one.
void JumpToEnd(tween_detail::Record& r) {
    if (r.loops > 0) {
        const int last = r.loops - 1;
        r.backward = r.loopType == LoopType::Yoyo && (last % 2) == 1;
        r.base = r.loopType == LoopType::Incremental ? static_cast<float>(last) : 0.0f;
    }
    r.elapsed = r.duration;
}

// Room for the longest ids the game makes (an instance id and a name), so a spare key that takes another
// id keeps its storage.
constexpr size_t kKeyRoom = 40;
// Room for a few carriers of an id from the start (a sequence's steps often share one), kept with the
// entry when it is set aside: a spare entry then takes the next id's carriers without growing.
constexpr size_t kCarrierRoom = 4;
// Room for the few steps a sequence of the game's takes; kept when the steps are set aside for reuse.
constexpr size_t kStepRoom = 4;

void Invoke(const std::function<void()>& f, const char* what) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in a tween ") + what + ": " + e.what());
    } catch (...) {
        Log::Error(std::string("Exception in a tween ") + what + ": unknown exception");
    }
}

}  // namespace

TweenManager& TweenManager::Current() {
    return World::Current().GetSystem<TweenManager>();
}

// ---------------------------------------------------------------- creation

TweenManager::Record& TweenManager::NewRecord(std::unique_ptr<Record> record) {
    // Outside the frame, dead records are dropped once they outnumber the live ones.
    if (dead_ > 64 && dead_ * 2 > records_.size()) Compact();
    record->serial = nextSerial_++;
    records_.push_back(std::move(record));
    return *records_.back();
}

TweenKey TweenManager::Insert(std::unique_ptr<Record> record, float duration, const Object* target) {
    Record& r = NewRecord(std::move(record));
    if (target) r.target = target->life();
    r.duration = duration > 0.0f ? duration : 0.0f;
    r.invDuration = r.duration > 0.0f ? 1.0f / r.duration : std::numeric_limits<float>::infinity();
    return {this, r.serial};
}

TweenManager::TweenManager(World& world) : world_(world) {
    // Spare id entries and step lists from the start, for about twice the ids a level keeps alive at once
    // (68 at most in Level1, the busiest) and more sequences than it runs at once: a level that keeps a
    // few more alive than any before takes them rather than allocating.
    constexpr int kSpareIdRoom = 128;
    ids_.reserve(2 * kSpareIdRoom);
    spareIds_.reserve(kSpareIdRoom);
    for (int i = 0; i < kSpareIdRoom; ++i) {
        std::string key;
        key.reserve(kKeyRoom);
        key = std::to_string(i);
        const auto it = ids_.try_emplace(std::move(key)).first;
        it->second.reserve(kCarrierRoom);
        spareIds_.push_back(ids_.extract(it));
    }
    constexpr int kSpareStepLists = 32;
    spareSteps_.reserve(2 * kSpareStepLists);
    spareSteps_.resize(kSpareStepLists);
    for (std::vector<Step>& steps : spareSteps_) steps.reserve(kStepRoom);
}

TweenKey TweenManager::AddSequence() {
    auto seq = std::make_unique<tween_detail::SequenceRecord>();
    if (!spareSteps_.empty()) {
        seq->steps = std::move(spareSteps_.back());
        spareSteps_.pop_back();
    }
    if (seq->steps.capacity() < kStepRoom) seq->steps.reserve(kStepRoom);
    Record& r = NewRecord(std::move(seq));
    r.isSequence = true;
    return {this, r.serial};
}

// ---------------------------------------------------------------- frame

void TweenManager::TweenPhase(float dt) {
    Compact();
    ++busy_;
    // Tweens and sequences created during the loop start next frame.
    const size_t n = records_.size();
    std::int64_t& stepped = world_.frameStats().tweensStepped;
    for (size_t i = 0; i < n; ++i) {
        Record& r = *records_[i];
        if (r.state == State::Dead || r.state == State::Held) continue;
        ++stepped;
        if (r.state == State::Running) {
            // Within a leg, the common case; the rest (and a target that is gone) takes the full step.
            if (r.StepWithinLeg(dt)) {
                if (r.hasUpdate) Invoke(r.extras->onUpdate, "OnUpdate");
                continue;
            }
        }
        float left;
        if (r.isSequence)
            AdvanceSequence(static_cast<Sequence&>(r), dt);
        else
            Advance(r, dt, &left);
    }
    --busy_;
    Compact();
}

// Steps a tween by dt: delay, start, loop ends and completion. Returns true when it is over, with the time
// left past its end in *left.
bool TweenManager::Advance(Record& r, float dt, float* left) {
    *left = 0.0f;
    if (!r.started) {
        if (r.delay > 0.0f) {
            r.delay -= dt;
            if (r.delay > 0.0f) return false;
            dt = -r.delay;
            r.delay = 0.0f;
        }
        if (r.Alive()) {
            r.Start(world_.random());
            r.started = true;
            if (r.state == State::Waiting) r.state = State::Running;
        }
    }
    if (!r.Alive()) {
        Kill(r);
        return true;
    }
    bool finished = false;
    if (r.duration <= 0.0f) {
        JumpToEnd(r);
        finished = true;
        *left = dt;
    } else {
        r.elapsed += dt;
        while (r.elapsed >= r.duration) {
            if (r.loops >= 0 && r.loop + 1 >= r.loops) {
                *left = r.elapsed - r.duration;
                r.elapsed = r.duration;
                finished = true;
                break;
            }
            r.elapsed -= r.duration;
            ++r.loop;
            if (r.loopType == LoopType::Yoyo)
                r.backward = !r.backward;
            else if (r.loopType == LoopType::Incremental)
                r.base += 1.0f;
        }
    }
    r.ApplyAt(finished ? 1.0f : std::min(r.elapsed * r.invDuration, 1.0f));
    if (r.hasUpdate) Invoke(r.extras->onUpdate, "OnUpdate");
    // Unless the update callback killed or completed it.
    if (finished && r.state != State::Dead) Finish(r);
    return finished;
}

void TweenManager::AdvanceSequence(Sequence& seq, float dt) {
    if (seq.delay > 0.0f) {
        seq.delay -= dt;
        if (seq.delay > 0.0f) return;
        dt = -seq.delay;
        seq.delay = 0.0f;
    }
    // Steps are read by index: a callback may append to this sequence.
    while (seq.state != State::Dead && seq.current < seq.steps.size()) {
        Step& step = seq.steps[seq.current];
        if (step.callback) {
            // Moved out, not copied: a step runs once, and copying a callback that holds a shared pointer
            // or more than two pointers allocates.
            const std::function<void()> callback = std::move(step.callback);
            ++seq.current;
            Invoke(callback, "sequence callback");
            continue;
        }
        if (step.serial == 0) {
            seq.stepElapsed += dt;
            if (seq.stepElapsed < step.interval) break;
            dt = seq.stepElapsed - step.interval;
            seq.stepElapsed = 0.0f;
        } else if (Record* tween = Find(step.serial)) {
            float left = 0.0f;
            if (!Advance(*tween, dt, &left)) break;
            dt = left;
        }
        ++seq.current;
    }
    if (seq.state == State::Dead) return;
    if (seq.hasUpdate) Invoke(seq.extras->onUpdate, "OnUpdate");
    if (seq.state != State::Dead && seq.current >= seq.steps.size()) Finish(seq);
}

void TweenManager::Finish(Record& r) {
    MarkDead(r);
    // The record stays until the next compaction, which waits for the frame to end.
    if (r.extras && r.extras->onComplete) Invoke(r.extras->onComplete, "OnComplete");
}

// ---------------------------------------------------------------- kill and complete

void TweenManager::Kill(std::string_view id) {
    const auto it = ids_.find(id);
    if (it == ids_.end()) return;
    // Each kill takes its record off the id.
    while (!it->second.empty()) Kill(*it->second.back());
}

void TweenManager::Complete(std::string_view id) {
    const auto it = ids_.find(id);
    if (it == ids_.end() || it->second.empty()) return;
    // Only the tweens carrying the id now: completing one that has not started reads its start value, and a
    // getter is free to start tweens with the same id. No record is freed meanwhile.
    if (it->second.size() == 1) {
        Complete(*it->second.front());
        return;
    }
    ++busy_;
    const std::vector<Record*> carriers = it->second;
    // Latest first, the order a kill takes them in.
    for (auto r = carriers.rbegin(); r != carriers.rend(); ++r) Complete(**r);
    --busy_;
}

bool TweenManager::IsTweening(std::string_view id) const {
    const auto it = ids_.find(id);
    return it != ids_.end() && !it->second.empty();
}

void TweenManager::KillAll() {
    for (size_t i = 0; i < records_.size(); ++i) Kill(*records_[i]);
}

// The sequence that `r` is or is a step of.
TweenManager::Sequence* TweenManager::SequenceOf(Record& r) {
    Record* seq = r.sequence() ? Find(r.sequence()) : &r;
    return seq && seq->isSequence ? static_cast<Sequence*>(seq) : nullptr;
}

// Killing or completing a step reaches its whole sequence.
void TweenManager::Kill(Record& r) {
    if (r.state == State::Dead) return;
    if (Sequence* seq = SequenceOf(r))
        KillSequence(*seq);
    else
        MarkDead(r);
}

void TweenManager::Complete(Record& r) {
    if (r.state == State::Dead) return;
    if (Sequence* seq = SequenceOf(r))
        CompleteSequence(*seq);
    else
        CompleteTween(r);
}

void TweenManager::KillSequence(Sequence& seq) {
    for (const Step& step : seq.steps)
        if (Record* tween = Find(step.serial)) MarkDead(*tween);
    MarkDead(seq);
}

void TweenManager::CompleteTween(Record& r) {
    // Getters and setters may create, kill and complete tweens, this one included.
    ++busy_;
    if (r.Alive()) {
        if (!r.started) {
            r.Start(world_.random());
            r.started = true;
        }
        JumpToEnd(r);
        if (r.Alive()) r.ApplyAt(1.0f);
    }
    --busy_;
    MarkDead(r);
}

// Lands each remaining step on its end, in order, without running the callbacks between them.
void TweenManager::CompleteSequence(Sequence& seq) {
    for (size_t k = seq.current; k < seq.steps.size(); ++k)
        if (Record* tween = Find(seq.steps[k].serial)) CompleteTween(*tween);
    seq.current = seq.steps.size();
    KillSequence(seq);
}

// The record stops answering to handles and ids; it is freed at the next compaction, since one of its
// callbacks may be running right now.
void TweenManager::MarkDead(Record& r) {
    if (r.state == State::Dead) return;
    r.state = State::Dead;
    RemoveId(r);
    ++dead_;
}

void TweenManager::Compact() {
    if (dead_ == 0 || busy_ > 0) return;
    // The dead records are moved aside before they are freed: their callbacks and tracks hold the caller's
    // objects, whose destructors may call back in.
    ++busy_;
    size_t kept = 0;
    for (auto& r : records_) {
        if (r->state == State::Dead)
            dropped_.push_back(std::move(r));
        else
            records_[kept++].swap(r);
    }
    records_.resize(kept);
    dead_ = 0;
    for (auto& r : dropped_) {
        if (!r->isSequence) continue;
        std::vector<Step>& steps = static_cast<Sequence&>(*r).steps;
        steps.clear();
        spareSteps_.push_back(std::move(steps));
    }
    dropped_.clear();
    SetAsideEmptiedIds();
    --busy_;
}

void TweenManager::SetAsideEmptiedIds() {
    // An entry may be listed twice (emptied, taken again and emptied again); once taken out it may be
    // freed, so each is visited once. An entry reused for another id since no longer matches its key's.
    constexpr size_t kMostSpareIds = 1024;
    std::sort(emptiedIds_.begin(), emptiedIds_.end(), std::less<IdEntry*>());
    emptiedIds_.erase(std::unique(emptiedIds_.begin(), emptiedIds_.end()), emptiedIds_.end());
    for (IdEntry* entry : emptiedIds_) {
        if (!entry->second.empty()) continue;
        const auto it = ids_.find(entry->first);
        if (it == ids_.end() || &*it != entry) continue;
        IdMap::node_type node = ids_.extract(it);
        if (spareIds_.size() < kMostSpareIds) spareIds_.push_back(std::move(node));
    }
    emptiedIds_.clear();
}

// ---------------------------------------------------------------- lookup

TweenManager::Record* TweenManager::Find(uint64_t serial) {
    // Handles are mostly used on the tween just created.
    auto it =
        !records_.empty() && records_.back()->serial == serial
            ? records_.end() - 1
            : std::lower_bound(records_.begin(), records_.end(), serial,
                               [](const std::unique_ptr<Record>& r, uint64_t s) { return r->serial < s; });
    if (it == records_.end() || (*it)->serial != serial || (*it)->state == State::Dead) return nullptr;
    return it->get();
}

TweenManager::Record* TweenManager::Find(const TweenKey& k) {
    return k.manager == this ? Find(k.serial) : nullptr;
}

const TweenManager::Record* TweenManager::Find(const TweenKey& k) const {
    return const_cast<TweenManager*>(this)->Find(k);
}

TweenManager::Record* TweenManager::FindTween(const TweenKey& k) {
    Record* r = Find(k);
    return r && !r->isSequence ? r : nullptr;
}

TweenManager::Sequence* TweenManager::FindSequence(const TweenKey& k) {
    Record* r = Find(k);
    return r && r->isSequence ? static_cast<Sequence*>(r) : nullptr;
}

void TweenManager::RemoveId(Record& r) {
    if (!r.extras || !r.extras->id) return;
    IdEntry& entry = *r.extras->id;
    std::erase(entry.second, &r);
    if (entry.second.empty()) emptiedIds_.push_back(&entry);
    r.extras->id = nullptr;
}

// ---------------------------------------------------------------- handle operations

void TweenManager::SetEase(const TweenKey& k, Ease ease) {
    if (Record* r = FindTween(k)) r->ease = ease;
}

void TweenManager::SetId(const TweenKey& k, std::string_view id) {
    Record* r = Find(k);
    if (!r || (r->extras && r->extras->id && r->extras->id->first == id)) return;
    RemoveId(*r);
    auto it = ids_.find(id);
    if (it == ids_.end()) {
        if (spareIds_.empty()) {
            std::string key;
            key.reserve(std::max(id.size(), kKeyRoom));
            key.assign(id);
            it = ids_.try_emplace(std::move(key)).first;
        } else {
            IdMap::node_type node = std::move(spareIds_.back());
            spareIds_.pop_back();
            node.key().assign(id);
            it = ids_.insert(std::move(node)).position;
        }
        if (it->second.capacity() < kCarrierRoom) it->second.reserve(kCarrierRoom);
    }
    it->second.push_back(r);
    r->EnsureExtras().id = &*it;
}

void TweenManager::SetDelay(const TweenKey& k, float seconds) {
    Record* r = Find(k);
    if (r && (r->isSequence || !r->started)) r->delay = seconds > 0.0f ? seconds : 0.0f;
}

void TweenManager::SetLoops(const TweenKey& k, int count, LoopType type) {
    Record* r = FindTween(k);
    if (!r) return;
    if (type == LoopType::Incremental && !r->LoopsIncrementally()) type = LoopType::Restart;
    r->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
    r->loopType = type;
}

void TweenManager::SetOnUpdate(const TweenKey& k, std::function<void()> f) {
    if (Record* r = Find(k)) {
        r->hasUpdate = static_cast<bool>(f);
        r->EnsureExtras().onUpdate = std::move(f);
    }
}

void TweenManager::SetOnComplete(const TweenKey& k, std::function<void()> f) {
    if (Record* r = Find(k)) r->EnsureExtras().onComplete = std::move(f);
}

void TweenManager::SetRelative(const TweenKey& k, bool relative) {
    if (Record* r = FindTween(k)) r->relative = relative;
}

void TweenManager::SetTarget(const TweenKey& k, const Object* target) {
    if (Record* r = FindTween(k)) r->target = target ? target->life() : nullptr;
}

void TweenManager::SetFrom(const TweenKey& k, const tween_detail::AnyValue& value) {
    Record* r = FindTween(k);
    if (!r) return;
    if (!r->Alive() || !r->SetFrom(value))
        Log::Warning("Tween From: the value does not fit this tween; ignored");
}

bool TweenManager::IsActive(const TweenKey& k) const {
    return Find(k) != nullptr;
}

void TweenManager::Kill(const TweenKey& k) {
    if (Record* r = Find(k)) Kill(*r);
}

void TweenManager::Complete(const TweenKey& k) {
    if (Record* r = Find(k)) Complete(*r);
}

void TweenManager::Append(const TweenKey& sequence, const TweenKey& step) {
    Sequence* seq = FindSequence(sequence);
    Record* tween = FindTween(step);
    if (!seq || !tween || tween->sequence() != 0) {
        Log::Warning("Sequence Append: needs a sequence and a free tween; ignored");
        return;
    }
    tween->state = State::Held;
    tween->EnsureExtras().sequence = seq->serial;
    seq->steps.push_back(Step{tween->serial, {}, 0.0f});
}

void TweenManager::AppendCallback(const TweenKey& sequence, std::function<void()> f) {
    Sequence* seq = FindSequence(sequence);
    if (seq && f) seq->steps.push_back(Step{0, std::move(f), 0.0f});
}

void TweenManager::AppendInterval(const TweenKey& sequence, float seconds) {
    Sequence* seq = FindSequence(sequence);
    if (seq) seq->steps.push_back(Step{0, {}, seconds > 0.0f ? seconds : 0.0f});
}

}  // namespace engine
