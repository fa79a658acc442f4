/*
 * Sorts queued draws and merges neighbours with equal keys into runs. Add the draws, sort them,
 * then call BuildRuns: runs hold indices into the sorted list, so sorting again makes them stale.
 */
#include "engine/render/DrawQueue.h"

#include <algorithm>

namespace engine {

void DrawQueue::Clear() {
    draws_.clear();
    runs_.clear();
}

void DrawQueue::SortForOpaque() {
    std::stable_sort(draws_.begin(), draws_.end(), [](const QueuedDraw& a, const QueuedDraw& b) {
        if (a.key != b.key) return a.key < b.key;
        return a.distance < b.distance;
    });
}

void DrawQueue::SortBackToFront() {
    std::stable_sort(draws_.begin(), draws_.end(), [](const QueuedDraw& a, const QueuedDraw& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.distance > b.distance;
    });
}

const std::vector<DrawRun>& DrawQueue::BuildRuns() {
    runs_.clear();
    for (uint32_t i = 0; i < draws_.size(); ++i) {
        // Compares only with the last run: keys A, A, B, A give three runs, not two.
        if (!runs_.empty() && runs_.back().key == draws_[i].key)
            ++runs_.back().count;
        else
            runs_.push_back({draws_[i].key, i, 1});
    }
    return runs_;
}

}  // namespace engine
