#pragma once

#include "platform/rx/disposables/Disposable.h"

namespace rx {

// Holds one disposable at a time: setting a new one disposes the previous one; once disposed,
// whatever is set is disposed at once.
class SerialDisposable final : public detail::DisposableNode {
public:
    SerialDisposable() = default;
    SerialDisposable(const SerialDisposable&) = delete;
    SerialDisposable& operator=(const SerialDisposable&) = delete;
    ~SerialDisposable() override { Dispose(); }

    void Set(Disposable disposable);
    void Dispose() override;
    bool IsDisposed() const override { return disposed_; }

private:
    Disposable current_;
    bool disposed_ = false;
};

}  // namespace rx
