#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/rx/disposables/Disposable.h"

namespace rx {

// A bag of disposables ended together, in the order they were added. Adding to a disposed bag
// disposes the newcomer at once. Clear ends the current content and keeps the bag usable.
// Handles that have already ended are dropped from time to time, so a long-lived bag that
// collects many short subscriptions stays small.
class CompositeDisposable final : public detail::DisposableNode {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    ~CompositeDisposable() override { Dispose(); }

    void Add(Disposable disposable);
    void AddDisposable(Disposable disposable) { Add(std::move(disposable)); }
    void Clear();
    void Dispose() override;
    bool IsDisposed() const override { return disposed_; }
    // Handles held, including any that ended on their own and were not yet dropped.
    std::size_t Count() const { return items_.size(); }

private:
    std::vector<Disposable> items_;
    std::size_t nextPurge_ = 16;
    bool disposed_ = false;
};

}  // namespace rx

namespace rx::detail {

// One handle ending several, in order.
template <class... Ds>
Disposable Combine(Ds&&... disposables) {
    auto composite = std::make_shared<CompositeDisposable>();
    (composite->Add(std::move(disposables)), ...);
    return Disposable(std::move(composite));
}

}  // namespace rx::detail
