#pragma once
// Memory for tween records, kept for reuse: records are freed and made all the time (a punch per hit, a
// shrink per projectile), so each size of record keeps the blocks it freed and hands them out again, and a
// frame that starts tweens allocates nothing once as many have run before. Records are small; larger
// requests go to the heap. One game thread only.
#include <cstddef>

namespace engine::tween_detail {

void* TakeRecordMemory(std::size_t size);
void GiveBackRecordMemory(void* block, std::size_t size);

// Gives a class (and its derived classes, through a virtual destructor) the reused memory above.
struct UsesRecordMemory {
    static void* operator new(std::size_t size) { return TakeRecordMemory(size); }
    static void operator delete(void* block, std::size_t size) { GiveBackRecordMemory(block, size); }
};

}  // namespace engine::tween_detail
