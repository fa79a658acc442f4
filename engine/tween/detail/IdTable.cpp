/*
 * Interns ids in an open-addressed hash table whose positions serve as the indices handed out.
 * Intern looks the id up first; when it is missing it may sweep, then may grow, and only then
 * picks a free entry, since both steps rebuild the table and move entries. Rebuild also clears the
 * cached last hit and reports the new index of each kept entry that has members. An index whose
 * entry has no members can therefore go stale without notice.
 */
#include "engine/tween/detail/IdTable.h"

#include <algorithm>
#include <cstring>

namespace engine::tween_detail {

namespace {

uint64_t Load8(const char* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

uint64_t Mix(uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    return h ^ (h >> 33);
}

// Ids are short: compared and hashed a word at a time (the last word overlapping the one before), inline
// rather than through library calls that cost more than the work.
bool SameChars(const char* a, const char* b, size_t n) {
    if (n < 8) {
        for (size_t i = 0; i < n; ++i)
            if (a[i] != b[i]) return false;
        return true;
    }
    for (size_t i = 0; i + 8 < n; i += 8)
        if (Load8(a + i) != Load8(b + i)) return false;
    // For n = 11 the loop compares bytes 0 to 7 and this line bytes 3 to 10; for n = 8 the loop
    // does not run.
    return Load8(a + n - 8) == Load8(b + n - 8);
}

}  // namespace

uint64_t IdTable::Hash(std::string_view id) {
    const char* p = id.data();
    const size_t n = id.size();
    uint64_t h = 0x9e3779b97f4a7c15ull ^ n;
    if (n < 8) {
        // Zeroed first, so the bytes past a short id are fixed; the length mixed into h separates
        // ids that differ only by trailing zero bytes.
        uint64_t word = 0;
        if (n > 0) std::memcpy(&word, p, n);
        return Mix(h ^ word);
    }
    for (size_t i = 0; i + 8 < n; i += 8) h = (h ^ Load8(p + i)) * 0x100000001b3ull + (h >> 29);
    return Mix(h ^ Load8(p + n - 8));
}

bool IdTable::Entry::Holds(uint64_t h, std::string_view id) const {
    return hash == h && length == id.size() && SameChars(key().data(), id.data(), id.size());
}

IdTable::Index IdTable::Find(std::string_view id) const {
    return entries_.empty() ? kNone : Find(Hash(id), id);
}

IdTable::Index IdTable::Find(uint64_t hash, std::string_view id) const {
    // The cached index stays in range because Rebuild clears it whenever the entries are replaced.
    if (last_ != kNone && entries_[last_].Holds(hash, id)) return last_;
    const size_t mask = entries_.size() - 1;
    // Ends on a miss only because Intern keeps at least half the entries free; in a table of 64,
    // position 63 wraps to 0.
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        const Entry& entry = entries_[at];
        if (!entry.used) return kNone;
        if (entry.Holds(hash, id)) {
            last_ = static_cast<Index>(at);
            return last_;
        }
    }
}

IdTable::Index IdTable::FreePosition(uint64_t hash) const {
    const size_t mask = entries_.size() - 1;
    size_t at = hash & mask;
    while (entries_[at].used) at = (at + 1) & mask;
    return static_cast<Index>(at);
}

IdTable::Index IdTable::Intern(std::string_view id) {
    const uint64_t hash = Hash(id);
    if (!entries_.empty())
        if (const Index found = Find(hash, id); found != kNone) return found;
    // Ids of destroyed objects pile up otherwise.
    if (used_ >= sweepAt_) {
        SweepUnused();
        // With 600 ids kept the next sweep waits for 1200; with 100 kept it waits for 1024.
        sweepAt_ = std::max<size_t>(1024, used_ * 2);
    }
    // At most half full, so a probe usually ends at its first or second entry.
    if ((used_ + 1) * 2 > entries_.size()) Rebuild(std::max<size_t>(64, entries_.size() * 2), false);
    const Index at = FreePosition(hash);
    Entry& entry = entries_[at];
    entry.hash = hash;
    entry.length = static_cast<uint32_t>(id.size());
    entry.used = true;
    if (id.size() <= kInlineChars) {
        std::memcpy(entry.inlineChars, id.data(), id.size());
    } else {
        entry.longChars = std::make_unique<char[]>(id.size());
        std::memcpy(entry.longChars.get(), id.data(), id.size());
    }
    ++used_;
    last_ = at;
    return at;
}

void IdTable::Rebuild(size_t capacity, bool dropUnused) {
    std::vector<Entry> old(capacity);
    old.swap(entries_);
    used_ = 0;
    last_ = kNone;
    for (Entry& entry : old) {
        if (!entry.used || (dropUnused && entry.members.empty())) continue;
        const Index at = FreePosition(entry.hash);
        entries_[at] = std::move(entry);
        ++used_;
        // Later entries are still in `old` at this point, so a callback that looked up ids would
        // see a partly filled table.
        if (!entries_[at].members.empty()) moved_(entries_[at].members, at);
    }
}

void IdTable::SweepUnused() {
    Rebuild(entries_.size(), true);
}

}  // namespace engine::tween_detail
