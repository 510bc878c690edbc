/*
 * Wraps a callable in a node that runs it at the first Dispose and ignores later ones.
 */
#include "platform/rx/disposables/Disposable.h"

namespace rx {

namespace {

class ActionDisposable final : public detail::DisposableNode {
public:
    explicit ActionDisposable(std::function<void()> action) : action_(std::move(action)) {}
    void Dispose() override {
        if (disposed_) return;
        disposed_ = true;
        // The action is moved out first, so it may dispose this node again without running twice,
        // and its captures are freed on return.
        auto action = std::move(action_);
        action_ = nullptr;
        if (action) action();
    }
    bool IsDisposed() const override { return disposed_; }

private:
    std::function<void()> action_;
    bool disposed_ = false;
};

}  // namespace

Disposable Disposable::Create(std::function<void()> action) {
    return Disposable(std::make_shared<ActionDisposable>(std::move(action)));
}

}  // namespace rx
