#pragma once
// The World's tweens: one plain list of records in creation order, stepped once per frame in TweenPhase
// (after the frame updates, in scaled time). A record names the object it dies with; a tween whose target
// is gone is dropped silently when it next steps. Killing only marks a record, and the list is compacted
// outside the loop and outside any call into the caller's code, so callbacks, getters and setters may
// create, kill and complete tweens freely. Records are found by serial (handles) or by id (a hash map).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/object/Object.h"
#include "engine/object/WorldSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenOptions.h"
#include "engine/tween/detail/Record.h"

namespace engine {

class World;
class TweenManager;

// What a handle holds: serials are never reused, so a handle to an ended tween stays inert.
struct TweenKey {
    TweenManager* manager = nullptr;
    uint64_t serial = 0;
};

class TweenManager : public WorldSystem {
  public:
    explicit TweenManager(World& world);

    void TweenPhase(float deltaTime) override;

    // The current World's manager (created on first use).
    static TweenManager& Current();

    // A tween of `track`, dropped when `target` (if any) is destroyed.
    template <class Track>
    TweenKey Add(Track track, float duration, const Object* target) {
        return Insert(std::make_unique<tween_detail::TrackRecord<Track>>(std::move(track)), duration, target);
    }
    TweenKey AddSequence();

    // --- by id: every tween and sequence with the id, and every sequence with a step that has it ---
    // Stops where it is; no callback runs.
    void Kill(std::string_view id);
    // Jumps to the end state; no callback runs.
    void Complete(std::string_view id);
    bool IsTweening(std::string_view id) const;
    void KillAll();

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
    struct IdHash {
        using is_transparent = void;
        size_t operator()(std::string_view id) const { return std::hash<std::string_view>{}(id); }
    };
    using Record = tween_detail::Record;
    // Each id with the live records that carry it, in the order they took it (none for an id whose tweens
    // have ended, until the next compaction sets its entry aside).
    using IdMap = std::unordered_map<std::string, std::vector<Record*>, IdHash, std::equal_to<>>;
    using IdEntry = IdMap::value_type;

    using Sequence = tween_detail::SequenceRecord;
    using State = tween_detail::State;
    using Step = tween_detail::SequenceStep;

    TweenKey Insert(std::unique_ptr<Record> record, float duration, const Object* target);
    Record& NewRecord(std::unique_ptr<Record> record);
    Record* Find(uint64_t serial);
    const Record* Find(const TweenKey& k) const;
    Record* Find(const TweenKey& k);
    Record* FindTween(const TweenKey& k);
    Sequence* FindSequence(const TweenKey& k);
    Sequence* SequenceOf(Record& r);

    bool Advance(Record& r, float dt, float* left);
    void AdvanceSequence(Sequence& seq, float dt);
    void Kill(Record& r);
    void KillSequence(Sequence& seq);
    void Complete(Record& r);
    void CompleteTween(Record& r);
    void CompleteSequence(Sequence& seq);
    void MarkDead(Record& r);
    void Finish(Record& r);
    void RemoveId(Record& r);
    void Compact();
    void SetAsideEmptiedIds();

    World& world_;
    std::vector<std::unique_ptr<Record>> records_;  // in creation order, so sorted by serial
    std::vector<std::unique_ptr<Record>> dropped_;  // dead records being freed by a compaction
    uint64_t nextSerial_ = 1;
    size_t dead_ = 0;
    // Above zero while a frame or a completion runs: records stay where they are.
    int busy_ = 0;
    IdMap ids_;
    // Entries whose last carrier ended since the last compaction (some may have been taken again).
    std::vector<IdEntry*> emptiedIds_;
    // Entries taken out of the map, kept with their key's and carriers' storage for the next new id: each
    // new object's tweens bring new ids, which would otherwise allocate an entry, a key and a list.
    std::vector<IdMap::node_type> spareIds_;
    // Step lists of freed sequences, kept with their storage for the next sequences.
    std::vector<std::vector<Step>> spareSteps_;
};

}  // namespace engine
