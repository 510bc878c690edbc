#include "platform/engine/objects/BlockPool.h"

#include <new>

#include "platform/engine/Engine.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace engine {

namespace {
// Under the address sanitizer a freed block stays poisoned and is never handed out again, so a
// use after free is still reported; the blocks go back to the heap with the pool.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool Reuse = false;
void Poison(void* block, std::size_t size) { ASAN_POISON_MEMORY_REGION(block, size); }
void Unpoison(void* block, std::size_t size) { ASAN_UNPOISON_MEMORY_REGION(block, size); }
#else
constexpr bool Reuse = true;
void Poison(void*, std::size_t) {}
void Unpoison(void*, std::size_t) {}
#endif
}  // namespace

// In front of every block; 16 bytes keep the object at the heap's alignment.
struct alignas(16) BlockPool::Header {
    BlockPool* pool;  // null: a heap block
    std::size_t sizeClass;
};

void* BlockPool::Allocate(std::size_t size) {
    Engine* engine = Engine::TryCurrent();
    if (engine != nullptr && size <= MaxPooled && size > 0)
        return engine->blockPool_->Take((size + Step - 1) / Step - 1);
    auto* header = new (::operator new(sizeof(Header) + size)) Header{nullptr, 0};
    return header + 1;
}

void BlockPool::Release(void* block) noexcept {
    if (block == nullptr) return;
    Header* header = static_cast<Header*>(block) - 1;
    if (header->pool == nullptr) {
        ::operator delete(header);
        return;
    }
    header->pool->Give(header);
}

void* BlockPool::Take(std::size_t sizeClass) {
    Header* header;
    auto& free = free_[sizeClass];
    if (Reuse && !free.empty()) {
        header = free.back();
        free.pop_back();
        // A few blocks ahead: the next objects of this size find theirs loaded.
        constexpr std::size_t Ahead = 4;
        if (free.size() >= Ahead) __builtin_prefetch(free[free.size() - Ahead], 1);
    } else {
        header = static_cast<Header*>(::operator new(sizeof(Header) + (sizeClass + 1) * Step));
    }
    ++inUse_;
    new (header) Header{this, sizeClass};
    Unpoison(header + 1, (sizeClass + 1) * Step);
    return header + 1;
}

void BlockPool::Give(Header* header) noexcept {
    --inUse_;
    if (orphaned_) {
        ::operator delete(header);
        if (inUse_ == 0) delete this;
        return;
    }
    const std::size_t sizeClass = header->sizeClass;
    Poison(header + 1, (sizeClass + 1) * Step);
    try {
        free_[sizeClass].push_back(header);
    } catch (...) {
        ::operator delete(header);  // no room to keep it: the heap has it back
    }
}

BlockPool::~BlockPool() { FreeAll(); }

void BlockPool::FreeAll() noexcept {
    for (std::size_t sizeClass = 0; sizeClass < Classes; ++sizeClass) {
        for (Header* header : free_[sizeClass]) {
            Unpoison(header + 1, (sizeClass + 1) * Step);
            ::operator delete(header);
        }
        free_[sizeClass] = {};
    }
}

BlockPool::Owner BlockPool::Create() { return Owner(new BlockPool()); }

void BlockPool::Orphan::operator()(BlockPool* pool) const noexcept {
    if (pool->inUse_ == 0) {
        delete pool;
        return;
    }
    // Blocks still in use come back one by one; the free ones can go now.
    pool->FreeAll();
    pool->orphaned_ = true;
}

}  // namespace engine
