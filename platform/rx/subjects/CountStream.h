#pragma once

#include <memory>

#include "platform/rx/observables/Create.h"
#include "platform/rx/subjects/Subject.h"

namespace rx::detail {

// The count stream of a reactive collection, optionally starting with the count at subscription.
// The items are read through a weak reference: once the collection is gone there is no count.
template <class Items>
Observable<int> CountStream(const Subject<int>& changes, bool notifyCurrentCount,
                            std::weak_ptr<const Items> items) {
    if (!notifyCurrentCount) return changes.AsObservable();
    return Create<int>([source = changes.AsObservable(), items](Observer<int> observer) {
        if (auto current = items.lock()) observer.OnNext(static_cast<int>(current->size()));
        return source.Subscribe(std::move(observer));
    });
}

}  // namespace rx::detail
