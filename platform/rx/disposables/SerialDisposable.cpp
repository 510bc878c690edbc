/*
 * Updates its own state before disposing the old handle, so a disposal that calls back into Set or
 * Dispose finds it settled.
 */
#include "platform/rx/disposables/SerialDisposable.h"

namespace rx {

void SerialDisposable::Set(Disposable disposable) {
    if (disposed_) {
        disposable.Dispose();
        return;
    }
    auto previous = std::move(current_);
    current_ = std::move(disposable);
    previous.Dispose();
}

void SerialDisposable::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    auto current = std::move(current_);
    current.Dispose();
}

}  // namespace rx
