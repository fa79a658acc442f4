#pragma once
// Interned tween ids. Kill, Complete and restart by id sit on hot paths (a punch restarts its tween on
// every hit), so a lookup should cost about one cache miss: an open-addressed table of one-cache-line
// entries, each holding the id's hash, its characters (inline when short, as the game's ids are) and the
// slots that carry the id. Entries move only when the table is rebuilt (it grew, or unused ids were swept);
// the owner of the slots hears of each move.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/tween/detail/SlotList.h"

namespace engine::tween_detail {

class IdTable {
  public:
    using Index = uint32_t;
    static constexpr Index kNone = 0xffffffffu;
    // Told where a rebuild put the entry of these members.
    using MovedFn = std::function<void(const SlotList& members, Index to)>;

    explicit IdTable(MovedFn moved) : moved_(std::move(moved)) {}

    // The entry of `id`, or kNone.
    Index Find(std::string_view id) const;
    // The entry of `id`, created when missing. Ids nobody carries any more are dropped now and then.
    Index Intern(std::string_view id);

    SlotList& members(Index i) { return entries_[i].members; }
    const SlotList& members(Index i) const { return entries_[i].members; }
    std::string_view key(Index i) const { return entries_[i].key(); }
    // Ids held (carried by a slot or not yet swept).
    size_t size() const { return used_; }
    // Drops the ids that no slot carries any more.
    void SweepUnused();

  private:
    static constexpr size_t kInlineChars = 27;
    struct alignas(64) Entry {
        uint64_t hash = 0;
        SlotList members;
        std::unique_ptr<char[]> longChars;  // ids longer than kInlineChars
        uint32_t length = 0;
        bool used = false;
        char inlineChars[kInlineChars] = {};

        std::string_view key() const {
            return {length <= kInlineChars ? inlineChars : longChars.get(), length};
        }
        bool Holds(uint64_t h, std::string_view id) const;
    };
    static_assert(sizeof(Entry) == 64);

    static uint64_t Hash(std::string_view id);
    Index Find(uint64_t hash, std::string_view id) const;  // on a table with entries
    Index FreePosition(uint64_t hash) const;
    // Moves the entries worth keeping into a table of `capacity` (a power of two).
    void Rebuild(size_t capacity, bool dropUnused);

    std::vector<Entry> entries_;  // linear probing; no entry is removed between rebuilds
    size_t used_ = 0;
    size_t sweepAt_ = 1024;
    MovedFn moved_;
    // Kill-then-restart asks for the same id twice in a row.
    mutable Index last_ = kNone;
};

}  // namespace engine::tween_detail
