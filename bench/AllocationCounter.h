/*
 * Replaces global new and delete with malloc and free; both new forms bump one shared atomic
 * counter, even when the allocation then fails.
 */
#pragma once
// Counts heap allocations in a benchmark binary (include in exactly one .cpp per executable).
#include <atomic>
#include <cstdlib>
#include <new>

namespace bench_alloc {
inline std::atomic<long long> g_allocations{0};
}

void* operator new(std::size_t n) {
    ++bench_alloc::g_allocations;
    // malloc(0) may return null, which would throw here, so zero bytes become one.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    ++bench_alloc::g_allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
