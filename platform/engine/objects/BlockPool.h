#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// Memory for scene objects and components. A list rebuilt from scratch frees and makes thousands
// of them a frame; the general heap sorts and merges each such block, while here a freed block
// waits on its size's free list for the next object of that size. Blocks up to MaxPooled bytes
// are kept by the engine's pool, larger ones and those made with no engine running go to the
// heap. Each block records its pool, which outlives the engine while blocks of it are in use.
// Main thread only. Cost: a pointer pop to make, a push to free, 16 bytes a block.
// The free lists are stacks of pointers rather than links through the blocks: a block freed long
// ago is out of the cache, and taking it then costs no read of it, and the next ones to be taken
// are known ahead and load while the objects before them are built.
class BlockPool {
public:
    static constexpr std::size_t MaxPooled = 1024;

    // The pool of the engine running on this thread, if any; the heap otherwise.
    static void* Allocate(std::size_t size);
    static void Release(void* block) noexcept;

    struct Orphan {
        void operator()(BlockPool* pool) const noexcept;
    };
    // The engine's ownership: once it ends, the free blocks go back to the heap and the pool
    // itself goes with the last block in use.
    using Owner = std::unique_ptr<BlockPool, Orphan>;
    static Owner Create();

    std::size_t blocksInUse() const { return inUse_; }

private:
    static constexpr std::size_t Step = 16;
    static constexpr std::size_t Classes = MaxPooled / Step;
    struct Header;

    BlockPool() = default;
    ~BlockPool();
    void* Take(std::size_t sizeClass);
    void Give(Header* header) noexcept;
    void FreeAll() noexcept;

    std::array<std::vector<Header*>, Classes> free_{};
    std::size_t inUse_ = 0;
    bool orphaned_ = false;
};

// The pool as an allocator, for the small blocks an object or component keeps beside itself (its
// life token's block, its component list). Main thread only, as the pool is: the engine's handles,
// which hold the life blocks, live there.
template <class T>
struct PoolAllocator {
    static_assert(alignof(T) <= 16, "the pool aligns blocks to 16 bytes");
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(BlockPool::Allocate(n * sizeof(T))); }
    void deallocate(T* block, std::size_t) noexcept { BlockPool::Release(block); }
    template <class U>
    friend bool operator==(const PoolAllocator&, const PoolAllocator<U>&) noexcept {
        return true;
    }
};

class GameObject;
// An object's children or a scene's roots: a list of a few is one pool block.
using ObjectList = std::vector<std::unique_ptr<GameObject>, PoolAllocator<std::unique_ptr<GameObject>>>;

}  // namespace engine
