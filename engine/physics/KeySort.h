#pragma once
// Sorts (key, index) items by key, for the physics step's pair lists: thousands of unique 64-bit keys
// each step, of which only the low bytes of each half vary. A byte-wise radix sort that skips the bytes
// all keys share does a few linear passes where a comparison sort pays n log n unpredictable branches.
#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

using KeyedIndex = std::pair<std::uint64_t, int>;

// Keys must be unique. `scratch` is working space kept by the caller so a step allocates nothing.
inline void SortByKey(std::vector<KeyedIndex>& items, std::vector<KeyedIndex>& scratch) {
    // Short lists: a few passes over 256 digit counts cost more than comparing (measured: a comparison
    // sort wins at a couple of hundred keys, the radix sort at a couple of thousand).
    if (items.size() < 512) {
        std::sort(items.begin(), items.end(),
                  [](const KeyedIndex& a, const KeyedIndex& b) { return a.first < b.first; });
        return;
    }
    std::uint64_t varying = 0;
    for (const KeyedIndex& item : items) varying |= item.first ^ items.front().first;
    scratch.resize(items.size());
    for (int shift = 0; shift < 64; shift += 8) {
        if (((varying >> shift) & 0xff) == 0) continue;
        std::array<std::uint32_t, 256> start{};
        for (const KeyedIndex& item : items) ++start[(item.first >> shift) & 0xff];
        std::uint32_t sum = 0;
        for (std::uint32_t& s : start) sum += std::exchange(s, sum);
        for (const KeyedIndex& item : items) scratch[start[(item.first >> shift) & 0xff]++] = item;
        items.swap(scratch);
    }
}

}  // namespace engine
