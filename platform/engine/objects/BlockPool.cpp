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
    void* raw;
    if (FreeBlock* first = Reuse ? free_[sizeClass] : nullptr) {
        free_[sizeClass] = first->next;
        raw = first;
    } else {
        raw = ::operator new(sizeof(Header) + (sizeClass + 1) * Step);
    }
    ++inUse_;
    auto* header = new (raw) Header{this, sizeClass};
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
    free_[sizeClass] = new (static_cast<void*>(header)) FreeBlock{free_[sizeClass]};
}

BlockPool::~BlockPool() { FreeAll(); }

void BlockPool::FreeAll() noexcept {
    for (std::size_t sizeClass = 0; sizeClass < Classes; ++sizeClass) {
        FreeBlock* first = free_[sizeClass];
        free_[sizeClass] = nullptr;
        while (first != nullptr) {
            FreeBlock* next = first->next;
            Unpoison(reinterpret_cast<Header*>(first) + 1, (sizeClass + 1) * Step);
            ::operator delete(first);
            first = next;
        }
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
