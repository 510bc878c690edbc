#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace rx {

namespace detail {

// What a Disposable ends. Dispose is idempotent; IsDisposed turns true once the work has ended,
// whether by Dispose or on its own (a subscription whose source completed).
class DisposableNode {
public:
    virtual ~DisposableNode() = default;
    virtual void Dispose() = 0;
    virtual bool IsDisposed() const = 0;
};

}  // namespace detail

// Move-only RAII handle of a subscription or resource: destroying it disposes. Every function
// that returns one is [[nodiscard]]: drop it on purpose with Detach, or bind it to an owner with
// AddTo (any type with `void AddDisposable(rx::Disposable)`: CompositeDisposable, engine
// components and objects, which dispose what they hold when they are destroyed).
class [[nodiscard]] Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::shared_ptr<detail::DisposableNode> node) : node_(std::move(node)) {}
    Disposable(Disposable&& other) noexcept = default;
    Disposable& operator=(Disposable&& other) noexcept {
        if (this != &other) {
            auto old = std::move(node_);
            node_ = std::move(other.node_);
            if (old) old->Dispose();
        }
        return *this;
    }
    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;
    ~Disposable() { Dispose(); }

    static Disposable Empty() { return Disposable(); }
    // Runs `action` once, at the first Dispose (or destruction of the handle).
    static Disposable Create(std::function<void()> action);

    void Dispose() {
        if (auto node = std::move(node_)) node->Dispose();
    }
    // True for an empty, detached or disposed handle and for a subscription that has ended.
    bool IsDisposed() const { return !node_ || node_->IsDisposed(); }

    // Gives up the handle without disposing: the subscription lives on until its source ends
    // (fire and forget). Use it only on streams that do end.
    void Detach() { node_.reset(); }

    template <class Owner>
    void AddTo(Owner& owner) && {
        owner.AddDisposable(std::move(*this));
    }
    template <class Owner>
    void AddTo(Owner* owner) && {
        owner->AddDisposable(std::move(*this));
    }

private:
    std::shared_ptr<detail::DisposableNode> node_;
};

}  // namespace rx
