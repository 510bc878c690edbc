#pragma once

// Counts the heap the program holds and its peak, by replacing the global allocation functions.
// Include from exactly one source file of a benchmark program. Sizes are malloc's usable sizes, so
// what an allocation really takes is counted, the allocator's rounding included.
#include <malloc.h>

#include <cstddef>
#include <cstdlib>
#include <new>

namespace Bench {

struct HeapCounter {
    static inline std::size_t current = 0;
    static inline std::size_t peak = 0;

    static void* Take(std::size_t size) {
        void* block = std::malloc(size == 0 ? 1 : size);
        if (block != nullptr) {
            current += malloc_usable_size(block);
            if (current > peak) peak = current;
        }
        return block;
    }
    static void Give(void* block) {
        if (block == nullptr) return;
        current -= malloc_usable_size(block);
        std::free(block);
    }
    // The peak from now on starts at what is held now.
    static void ResetPeak() { peak = current; }
};

}  // namespace Bench

void* operator new(std::size_t size) {
    if (void* block = Bench::HeapCounter::Take(size)) return block;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* block = Bench::HeapCounter::Take(size)) return block;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Bench::HeapCounter::Take(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Bench::HeapCounter::Take(size); }
void operator delete(void* block) noexcept { Bench::HeapCounter::Give(block); }
void operator delete[](void* block) noexcept { Bench::HeapCounter::Give(block); }
void operator delete(void* block, std::size_t) noexcept { Bench::HeapCounter::Give(block); }
void operator delete[](void* block, std::size_t) noexcept { Bench::HeapCounter::Give(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Bench::HeapCounter::Give(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Bench::HeapCounter::Give(block); }
