#pragma once
// The World's tweens. Tween records live in dense arrays per kind (floats, vectors, rotations, effects,
// custom) and are advanced once per frame in TweenPhase, after the frame updates, in scaled time.
// Ids are interned once per id string; the frame loop never touches strings, and Kill/Complete by id look
// the id up once and reach its members directly. Removal only marks a record; the arrays are compacted
// (keeping creation order) outside the loop, so callbacks may create, kill and complete freely.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/WorldSystem.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/detail/CustomTrack.h"
#include "engine/tween/detail/EffectTrack.h"
#include "engine/tween/detail/IdTable.h"
#include "engine/tween/detail/TransformTracks.h"

namespace engine {

class World;

class TweenManager : public WorldSystem {
  public:
    explicit TweenManager(World& world);
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void TweenPhase(float deltaTime) override;

    // The current World's manager (created on first use).
    static TweenManager& Current();

    // --- creation (engine::Tween wraps these) ---
    TweenKey AddFloat(tween_detail::FloatTrack track, float duration, const Object* target);
    TweenKey AddVector(tween_detail::VectorTrack track, float duration, const Object* target);
    TweenKey AddRotation(tween_detail::RotationTrack track, float duration, const Object* target);
    TweenKey AddEffect(tween_detail::EffectTrack track, float duration, const Object* target);
    TweenKey AddCustom(std::unique_ptr<tween_detail::CustomTrackBase> track, float duration,
                       const Object* target);
    TweenKey AddSequence();

    // --- by id: every tween and sequence with the id, and every sequence with a step that has it ---
    // Stops where it is; no callback runs.
    void Kill(std::string_view id);
    // Jumps to the end state; no callback runs.
    void Complete(std::string_view id);
    bool IsTweening(std::string_view id) const;
    void KillAll();
    // Tweens and sequences alive (steps of a sequence count on their own).
    size_t liveCount() const { return live_; }

    // --- handle operations ---
    void SetEase(const TweenKey& k, Ease ease);
    void SetId(const TweenKey& k, std::string_view id);
    void SetDelay(const TweenKey& k, float seconds);
    void SetLoops(const TweenKey& k, int count, LoopType type);
    void SetOnUpdate(const TweenKey& k, std::function<void()> f);
    void SetOnComplete(const TweenKey& k, std::function<void()> f);
    void SetRelative(const TweenKey& k, bool relative);
    void SetTarget(const TweenKey& k, const Object* target);
    void SetFrom(const TweenKey& k, const tween_detail::AnyValue& value);
    bool IsActive(const TweenKey& k) const;
    void Kill(const TweenKey& k);
    void Complete(const TweenKey& k);
    void Append(const TweenKey& sequence, const TweenKey& step);
    void AppendCallback(const TweenKey& sequence, std::function<void()> f);
    void AppendInterval(const TweenKey& sequence, float seconds);

  private:
    enum class Kind : unsigned char { Float, Vector, Rotation, Effect, Custom, Sequence };
    static constexpr uint32_t kNoSlot = 0xffffffffu;

    struct Callbacks {
        std::function<void()> onUpdate;
        std::function<void()> onComplete;
    };
    struct Slot {
        uint32_t generation = 1;
        uint32_t dense = 0;
        uint32_t sequence = kNoSlot;  // owning sequence, for a step
        Kind kind = Kind::Float;
        bool live = false;
        bool pendingRelease = false;  // retired, but its callbacks wait for the next compaction
        tween_detail::IdTable::Index id = tween_detail::IdTable::kNone;
        std::unique_ptr<Callbacks> callbacks;  // on the heap: a running callback never moves
    };
    template <class Track>
    struct Pool {
        std::vector<tween_detail::Clock> clocks;
        std::vector<tween_detail::Timing> timings;
        std::vector<Track> tracks;
        std::vector<uint32_t> slots;
        // Keeps each track's raw life pointer valid; released when the record is compacted away, so
        // killing a tween never touches its target.
        std::vector<std::shared_ptr<detail::Life>> owners;
        size_t dead = 0;
    };
    struct SequenceRecord {
        struct Step {
            uint32_t slot = kNoSlot;  // a tween, or kNoSlot for a callback or an interval
            uint32_t generation = 0;
            std::function<void()> callback;
            float interval = 0.0f;
        };
        std::vector<Step> steps;
        size_t current = 0;
        float stepElapsed = 0.0f;
        float delay = 0.0f;
        uint32_t slot = kNoSlot;
        bool dead = false;
    };

    template <class F>
    decltype(auto) VisitPool(Kind kind, F&& f);
    template <class Track>
    TweenKey Add(Pool<Track>& pool, Kind kind, Track&& track, float duration, const Object* target);
    uint32_t NewSlot(Kind kind, uint32_t dense);
    template <class Track>
    void UpdatePool(Pool<Track>& pool, float dt);
    template <bool kPrefetch, class Track>
    void UpdateRecords(Pool<Track>& pool, float dt);
    template <class Track>
    bool StepOne(Pool<Track>& pool, size_t i, float dt, float* left);
    template <class Track>
    void CompleteRecord(Pool<Track>& pool, size_t i, uint32_t s, bool sequenceStep);
    template <class Track>
    void Compact(Pool<Track>& pool);
    template <class Track>
    void StartTrack(Track& track);
    void AdvanceSequence(SequenceRecord& seq, float dt);
    bool StepAlive(const SequenceRecord::Step& step) const;
    void CompactAll();
    void MaybeCompact();

    Slot* Resolve(const TweenKey& k);
    const Slot* Resolve(const TweenKey& k) const;
    void KillSlot(uint32_t s);
    void CompleteSlot(uint32_t s);
    void KillSequence(uint32_t s);
    void CompleteSequence(uint32_t s);
    void MarkDead(uint32_t s);
    // Marks a record dead, to be dropped at the next compaction; its slot is the caller's to retire.
    template <class Track>
    static void MarkRecordDead(Pool<Track>& pool, size_t i) {
        pool.clocks[i].state = tween_detail::State::Dead;
        ++pool.dead;
    }
    void Retire(uint32_t s);
    void Release(uint32_t s);
    Callbacks& CallbacksOf(Slot& slot);
    void Finish(uint32_t s);
    void RunUpdate(uint32_t s);
    void Invoke(const std::function<void()>& f, const char* what);
    void RemoveId(uint32_t s);

    World& world_;
    Pool<tween_detail::FloatTrack> floats_;
    Pool<tween_detail::VectorTrack> vectors_;
    Pool<tween_detail::RotationTrack> rotations_;
    Pool<tween_detail::EffectTrack> effects_;
    Pool<tween_detail::CustomTrack> customs_;
    std::vector<std::unique_ptr<SequenceRecord>> sequences_;
    size_t deadSequences_ = 0;

    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    size_t live_ = 0;
    size_t dead_ = 0;
    // Records keep their places: the frame loop or a completion holds their indices, so no compaction.
    bool pinned_ = false;
    // Object::destroyedCount() at which every running record's target was known alive.
    uint64_t verifiedEpoch_ = ~uint64_t{0};

    tween_detail::IdTable ids_;
};

}  // namespace engine
