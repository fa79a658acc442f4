#include "engine/physics/KeySort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

using engine::KeyedIndex;

// The comparison sort of short lists and the radix sorts of long ones, on keys that vary in the low bytes
// of each half (as pair keys do: two passes once the halves span few values for the list's length) and in
// every byte.
TEST(KeySortTest, SortsUniqueKeysOfEverySizeLikeAComparisonSort) {
    std::mt19937_64 rng(11);
    for (const std::uint64_t mask : {0x00000fff00000fffull, ~0ull}) {
        for (const size_t n : {0u, 1u, 2u, 511u, 512u, 513u, 5000u}) {
            std::set<std::uint64_t> unique;
            while (unique.size() < n) unique.insert(rng() & mask);
            std::vector<KeyedIndex> items;
            for (const std::uint64_t key : unique) items.emplace_back(key, static_cast<int>(items.size()));
            std::shuffle(items.begin(), items.end(), rng);
            std::vector<KeyedIndex> expected = items;
            engine::KeySortScratch scratch;
            std::sort(expected.begin(), expected.end());
            engine::SortByKey(items, scratch);
            EXPECT_EQ(items, expected) << n << " keys under mask " << std::hex << mask;
        }
    }
}
