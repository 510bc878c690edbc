#pragma once

#include <memory>
#include <utility>

namespace lang {

// Tells code that may outlive an object whether the object is still there. The object holds a
// LifeToken member; a deferred callback keeps a Watcher (from Watch()) instead of owning anything,
// and asks it before touching the object. Every Watcher reads expired once the token is destroyed
// or renewed. A copied or moved-to token is another object's life, so it starts a fresh one and
// leaves the source's watchers alone; assignment keeps the target's own life.
// Costs one small heap block per token; a check is one atomic load.
class LifeToken {
public:
    class Watcher {
    public:
        // Reads expired: no life was ever watched.
        Watcher() = default;
        bool expired() const { return life_.expired(); }

    private:
        friend class LifeToken;
        explicit Watcher(std::weak_ptr<const void> life) : life_(std::move(life)) {}
        std::weak_ptr<const void> life_;
    };

    LifeToken() = default;
    // The same, with its life's block from `allocator` (a pool of the owner's kind, say) instead of
    // the heap; a renewed life comes from the heap.
    template <class Allocator>
    LifeToken(std::allocator_arg_t, const Allocator& allocator) : life_(std::allocate_shared<char>(allocator)) {}
    LifeToken(const LifeToken&) {}
    LifeToken& operator=(const LifeToken&) { return *this; }
    ~LifeToken() = default;

    Watcher Watch() const { return Watcher(life_); }
    // Starts loading the life's block, for a walk that is about to end many lives at once.
    void Prefetch() const { __builtin_prefetch(life_.get(), 1); }
    // Ends the current life and starts another: the watchers made so far read expired, later
    // ones watch the new life. For an owner that outlives a run of its own (a stop, a restart).
    void Renew() { life_ = std::make_shared<char>(); }
    // A weak view of `value` (usually a member of the owner) that expires with the current life,
    // for a reader that may outlive the owner.
    template <class T>
    std::weak_ptr<T> View(T* value) const {
        return std::shared_ptr<T>(life_, value);
    }

private:
    std::shared_ptr<const void> life_ = std::make_shared<char>();
};

}  // namespace lang
