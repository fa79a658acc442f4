#include "engine/tween/detail/IdTable.h"

#include <algorithm>
#include <cstring>

namespace engine::tween_detail {

uint64_t IdTable::Hash(std::string_view id) {
    return std::hash<std::string_view>{}(id);
}

IdTable::Index IdTable::Find(std::string_view id) const {
    if (last_ != kNone && entries_[last_].key() == id) return last_;
    if (entries_.empty()) return kNone;
    const uint64_t hash = Hash(id);
    const size_t mask = entries_.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        const Entry& entry = entries_[at];
        if (!entry.used) return kNone;
        if (entry.hash == hash && entry.key() == id) {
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
    if (const Index found = Find(id); found != kNone) return found;
    // Ids of destroyed objects pile up otherwise.
    if (used_ >= sweepAt_) {
        SweepUnused();
        sweepAt_ = std::max<size_t>(1024, used_ * 2);
    }
    // At most half full, so a probe usually ends at its first or second entry.
    if ((used_ + 1) * 2 > entries_.size()) Rebuild(std::max<size_t>(64, entries_.size() * 2), false);
    const uint64_t hash = Hash(id);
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
        if (!entries_[at].members.empty()) moved_(entries_[at].members, at);
    }
}

void IdTable::SweepUnused() {
    Rebuild(entries_.size(), true);
}

}  // namespace engine::tween_detail
