#pragma once
// Sorts (key, index) items by key, for the physics step's pair lists: thousands of unique 64-bit keys
// each step, made of two serials. A radix sort does a few linear passes where a comparison sort pays
// n log n unpredictable branches.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

using KeyedIndex = std::pair<std::uint64_t, int>;

// Working space kept by the caller so a step allocates nothing.
struct KeySortScratch {
    std::vector<KeyedIndex> items;
    std::vector<std::uint32_t> counts;
};

namespace detail {

// One stable counting pass by `digit`, which maps each item to [0, range).
template <typename Digit>
void CountingPass(std::vector<KeyedIndex>& items, KeySortScratch& scratch, std::uint32_t range, Digit digit) {
    std::vector<std::uint32_t>& start = scratch.counts;
    start.assign(range, 0);
    for (const KeyedIndex& item : items) ++start[digit(item.first)];
    std::uint32_t sum = 0;
    for (std::uint32_t& s : start) sum += std::exchange(s, sum);
    scratch.items.resize(items.size());
    for (const KeyedIndex& item : items) scratch.items[start[digit(item.first)]++] = item;
    items.swap(scratch.items);
}

}  // namespace detail

// Keys must be unique.
inline void SortByKey(std::vector<KeyedIndex>& items, KeySortScratch& scratch) {
    // Short lists: a few passes over 256 digit counts cost more than comparing (measured: a comparison
    // sort wins at a couple of hundred keys, the radix sort at a couple of thousand).
    if (items.size() < 512) {
        std::sort(items.begin(), items.end(),
                  [](const KeyedIndex& a, const KeyedIndex& b) { return a.first < b.first; });
        return;
    }
    std::uint32_t lowMin = ~0u, lowMax = 0, highMin = ~0u, highMax = 0;
    for (const KeyedIndex& item : items) {
        const auto low = static_cast<std::uint32_t>(item.first),
                   high = static_cast<std::uint32_t>(item.first >> 32);
        lowMin = std::min(lowMin, low);
        lowMax = std::max(lowMax, low);
        highMin = std::min(highMin, high);
        highMax = std::max(highMax, high);
    }
    // Serials are handed out in order, so each half usually spans not many more values than there are
    // keys: then each half is one digit, and two passes sort the list.
    const std::uint64_t widest = std::min(4 * std::uint64_t{items.size()}, std::uint64_t{1} << 24);
    if (std::uint64_t{lowMax - lowMin} < widest && std::uint64_t{highMax - highMin} < widest) {
        detail::CountingPass(items, scratch, lowMax - lowMin + 1, [lowMin](std::uint64_t key) {
            return static_cast<std::uint32_t>(key) - lowMin;
        });
        detail::CountingPass(items, scratch, highMax - highMin + 1, [highMin](std::uint64_t key) {
            return static_cast<std::uint32_t>(key >> 32) - highMin;
        });
        return;
    }
    // Otherwise byte by byte, skipping the bytes all keys share.
    std::uint64_t varying = 0;
    for (const KeyedIndex& item : items) varying |= item.first ^ items.front().first;
    for (int shift = 0; shift < 64; shift += 8) {
        if (((varying >> shift) & 0xff) == 0) continue;
        detail::CountingPass(items, scratch, 256, [shift](std::uint64_t key) {
            return static_cast<std::uint32_t>(key >> shift) & 0xff;
        });
    }
}

}  // namespace engine
