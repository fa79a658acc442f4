/*
 * Exercises the id table through a small owner that records, for each slot, the index of the entry
 * holding its id. Indices move when the table grows or is swept, so the table reports each move
 * through a callback and the owner updates its record. The tests then compare that record with a
 * fresh lookup by id, so the two ways to an entry must agree.
 */
#include "engine/tween/detail/IdTable.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using engine::tween_detail::IdTable;

namespace {

// Mirrors what the tween manager keeps: where each slot's id entry is now.
struct Holder {
    std::map<uint32_t, IdTable::Index> at;
    // An index is good only until its entry moves; without this callback the stored ones would go
    // stale after a rebuild.
    IdTable table{[this](const engine::tween_detail::SlotList& members, IdTable::Index to) {
        members.ForEach([&](uint32_t s) { at[s] = to; });
    }};

    void Give(uint32_t slot, const std::string& id) {
        const IdTable::Index e = table.Intern(id);
        table.members(e).push_back(slot);
        at[slot] = e;
    }
};

std::string IdOf(int i) {
    // Short ids stay inline in an entry, every seventh is longer than that.
    return i % 7 == 0 ? "a-rather-long-tween-id-that-lives-on-the-heap-" + std::to_string(i)
                      : std::to_string(i) + "PunchTweenID";
}

}  // namespace

TEST(IdTableTest, EntriesFollowedThroughGrowthKeepTheirIdsAndSlots) {
    Holder h;
    constexpr int kIds = 900;  // several rebuilds, below the first sweep
    // Slot i carries id i, so one number predicts the id, the slot and the last member.
    for (int i = 0; i < kIds; ++i) h.Give(static_cast<uint32_t>(i), IdOf(i));
    for (int i = 0; i < kIds; ++i) {
        const IdTable::Index e = h.table.Find(IdOf(i));
        ASSERT_NE(e, IdTable::kNone) << IdOf(i);
        EXPECT_EQ(e, h.at[static_cast<uint32_t>(i)]);
        EXPECT_EQ(h.table.key(e), IdOf(i));
        EXPECT_EQ(h.table.members(e).back(), static_cast<uint32_t>(i));
    }
    EXPECT_EQ(h.table.Find("missing"), IdTable::kNone);
    EXPECT_EQ(h.table.Find(""), IdTable::kNone);
    EXPECT_EQ(h.table.Intern(IdOf(5)), h.at[5]);  // interning again finds the same entry
}

TEST(IdTableTest, SweepDropsOnlyIdsNoSlotCarries) {
    Holder h;
    for (int i = 0; i < 300; ++i) h.Give(static_cast<uint32_t>(i), IdOf(i));
    for (int i = 0; i < 300; i += 2)
        h.table.members(h.at[static_cast<uint32_t>(i)]).remove(static_cast<uint32_t>(i));
    // The ids of the 150 even slots now have empty lists and must go; the odd ones may move, which
    // is checked again through h.at.
    h.table.SweepUnused();
    EXPECT_EQ(h.table.size(), 150u);
    for (int i = 0; i < 300; ++i) {
        const IdTable::Index e = h.table.Find(IdOf(i));
        if (i % 2 == 0) {
            EXPECT_EQ(e, IdTable::kNone) << IdOf(i);
        } else {
            ASSERT_NE(e, IdTable::kNone) << IdOf(i);
            EXPECT_EQ(e, h.at[static_cast<uint32_t>(i)]);
        }
    }
}

TEST(IdTableTest, IdsOfEveryLengthThatDifferInOneCharacterAreDistinct) {
    // Keys are compared and hashed a word at a time; a difference in any place must count.
    Holder h;
    std::vector<std::string> ids;
    // A length n adds n + 1 ids, so lengths 0 to 40 give 861 different ones.
    for (size_t length = 0; length <= 40; ++length) {
        ids.emplace_back(length, 'a');
        for (size_t at = 0; at < length; ++at) {
            std::string id(length, 'a');
            id[at] = 'b';
            ids.push_back(id);
        }
    }
    for (size_t i = 0; i < ids.size(); ++i) h.Give(static_cast<uint32_t>(i), ids[i]);
    // Two ids taken for equal would share an entry and make the size smaller than the list.
    EXPECT_EQ(h.table.size(), ids.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        const IdTable::Index e = h.table.Find(ids[i]);
        ASSERT_NE(e, IdTable::kNone) << '"' << ids[i] << '"';
        EXPECT_EQ(h.table.key(e), ids[i]);
        EXPECT_EQ(h.table.members(e).back(), static_cast<uint32_t>(i));
    }
}
