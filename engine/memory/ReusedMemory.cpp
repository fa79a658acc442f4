#include "engine/memory/ReusedMemory.h"

#include <new>

namespace engine {

namespace {

constexpr std::size_t kGrain = 16;      // bytes between size classes
constexpr std::size_t kLargest = 1024;  // larger blocks come from the heap and go back to it

struct FreeBlock {
    FreeBlock* next;
};

FreeBlock*& FreeList(std::size_t size) {
    static FreeBlock* lists[kLargest / kGrain + 1] = {};
    return lists[(size + kGrain - 1) / kGrain];
}

std::size_t Rounded(std::size_t size) {
    return (size + kGrain - 1) / kGrain * kGrain;
}

}  // namespace

void* TakeReusedMemory(std::size_t size) {
    if (size > kLargest) return ::operator new(size);
    FreeBlock*& list = FreeList(size);
    if (FreeBlock* block = list) {
        list = block->next;
        return block;
    }
    return ::operator new(Rounded(size));
}

void GiveBackReusedMemory(void* block, std::size_t size) {
    if (!block) return;
    if (size > kLargest) {
        ::operator delete(block);
        return;
    }
    FreeBlock*& list = FreeList(size);
    list = new (block) FreeBlock{list};
}

}  // namespace engine
