#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/rx/observers/Observer.h"

namespace rx::detail {

// The observers of a hot source. Copy on write: a delivery holds the list it started with, so
// handlers may subscribe (seen from the next delivery on) or dispose during it. Outside a
// delivery the list is changed in place.
template <class T>
class ObserverList {
public:
    using List = std::vector<Observer<T>>;

    void Add(Observer<T> observer) { Own().push_back(std::move(observer)); }
    void Remove(const void* identity) {
        if (!list_) return;
        auto& list = Own();
        auto it = std::find_if(list.begin(), list.end(),
                               [identity](const Observer<T>& o) { return o.Identity() == identity; });
        if (it != list.end()) list.erase(it);
    }
    bool Empty() const { return !list_ || list_->empty(); }
    std::shared_ptr<const List> Snapshot() const { return list_; }
    // Empties the list, handing back what it held.
    std::shared_ptr<const List> Take() { return std::move(list_); }

    void OnNext(const T& value) const {
        if (auto snapshot = list_)
            for (const auto& observer : *snapshot) observer.OnNext(value);
    }

private:
    List& Own() {
        if (!list_)
            list_ = std::make_shared<List>();
        else if (list_.use_count() > 1)
            list_ = std::make_shared<List>(*list_);
        return *list_;
    }

    std::shared_ptr<List> list_;
};

// Removes one observer from a hot source's list when disposed; a source already gone is fine.
template <class Core>
class ListRegistration final : public DisposableNode {
public:
    ListRegistration(std::weak_ptr<Core> core, const void* identity)
        : core_(std::move(core)), identity_(identity) {}
    void Dispose() override {
        if (disposed_) return;
        disposed_ = true;
        if (auto core = core_.lock()) core->Unsubscribe(identity_);
    }
    bool IsDisposed() const override { return disposed_; }

private:
    std::weak_ptr<Core> core_;
    const void* identity_;
    bool disposed_ = false;
};

}  // namespace rx::detail
