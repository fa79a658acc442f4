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
    if (!list) {
        // A few more than asked for: a frame that needs one more block than any before usually needs
        // another soon, and the next ones are then on the list.
        constexpr int kBlocksAtOnce = 4;
        for (int i = 0; i < kBlocksAtOnce; ++i) list = new (::operator new(Rounded(size))) FreeBlock{list};
    }
    FreeBlock* block = list;
    list = block->next;
    return block;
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
