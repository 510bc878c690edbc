#include "platform/rx/disposables/CompositeDisposable.h"

#include <algorithm>

namespace rx {

void CompositeDisposable::Add(Disposable disposable) {
    if (disposed_) {
        disposable.Dispose();
        return;
    }
    if (items_.size() >= nextPurge_) {
        std::erase_if(items_, [](const Disposable& d) { return d.IsDisposed(); });
        nextPurge_ = std::max<std::size_t>(16, items_.size() * 2);
    }
    items_.push_back(std::move(disposable));
}

void CompositeDisposable::Clear() {
    // A disposal may add to or clear this bag again: work on a detached list.
    auto items = std::move(items_);
    items_.clear();
    for (auto& item : items) item.Dispose();
}

void CompositeDisposable::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    Clear();
}

}  // namespace rx
