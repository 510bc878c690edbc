#pragma once

#include <cstddef>
#include <type_traits>

#include "platform/lang/LifeToken.h"

namespace engine {

// A non-owning reference to a scene object or component that reads as null once its target has
// been destroyed (after the end-of-frame removal, or at once for an immediate destroy). Until
// then it reads the live target, also while the target waits for its deferred destroy.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target) {
        if (target) life_ = target->lifeToken().Watch();
    }
    Handle(T& target) : Handle(&target) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return life_.expired() ? nullptr : target_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Equal when both read the same target, or both read null.
    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T* target_ = nullptr;
    lang::LifeToken::Watcher life_;
};

}  // namespace engine
