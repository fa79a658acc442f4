#pragma once
// Memory kept for reuse, for the small blocks that are freed and made all the time (tween records, a
// routine's frame and state, a delayed action): each size keeps the blocks it freed and hands them out
// again, so a frame that makes them allocates nothing once as many have been made before; a size with none
// left is given a few at once. Larger requests go to the heap. One game thread only.
#include <cstddef>

namespace engine {

void* TakeReusedMemory(std::size_t size);
void GiveBackReusedMemory(void* block, std::size_t size);

// Gives a class (and its derived classes, through a virtual destructor) the reused memory above.
struct UsesReusedMemory {
    static void* operator new(std::size_t size) { return TakeReusedMemory(size); }
    static void operator delete(void* block, std::size_t size) { GiveBackReusedMemory(block, size); }
};

// The same memory for std::allocate_shared.
template <class T>
struct ReusedAllocator {
    using value_type = T;
    ReusedAllocator() = default;
    template <class U>
    ReusedAllocator(const ReusedAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(TakeReusedMemory(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) { GiveBackReusedMemory(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const ReusedAllocator<U>&) const {
        return true;
    }
};

}  // namespace engine
