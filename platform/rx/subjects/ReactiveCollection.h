#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/lang/Exceptions.h"
#include "platform/rx/subjects/CollectionEvents.h"
#include "platform/rx/subjects/CountStream.h"
#include "platform/rx/subjects/Subject.h"

namespace rx {

// A list that tells its changes: an add or insert sends the add event, then the new count; a
// removal the remove event, then the count; replacing an item the replace event (always, even
// for an equal value); Clear the reset, then the count when the list was not empty. Events are
// hot: a subscriber sees the changes made after it subscribed (ObserveCountChanged(true) starts
// with the current count). Disposing (or destroying) the collection completes every stream.
// Out-of-range indexes throw ArgumentOutOfRangeException.
//
//   Add(a), Add(b), RemoveAt(0) : ObserveAdd    : {0,a}--{1,b}------
//                                 ObserveRemove : -------------{0,a}
//                                 ObserveCount  : 1------2------1
template <class T>
class ReactiveCollection {
public:
    ReactiveCollection() = default;
    explicit ReactiveCollection(std::vector<T> items)
        : items_(std::make_shared<std::vector<T>>(std::move(items))) {}
    ~ReactiveCollection() { Dispose(); }
    ReactiveCollection(ReactiveCollection&&) noexcept = default;
    ReactiveCollection(const ReactiveCollection&) = delete;
    ReactiveCollection& operator=(const ReactiveCollection&) = delete;
    ReactiveCollection& operator=(ReactiveCollection&&) = delete;

    int Count() const { return items_ ? static_cast<int>(items_->size()) : 0; }
    const T& operator[](int index) const { return (*items_)[Checked(index, Count())]; }
    typename std::vector<T>::const_iterator begin() const { return items_->begin(); }
    typename std::vector<T>::const_iterator end() const { return items_->end(); }
    int IndexOf(const T& value) const {
        for (std::size_t i = 0; i < items_->size(); ++i)
            if ((*items_)[i] == value) return static_cast<int>(i);
        return -1;
    }
    bool Contains(const T& value) const { return IndexOf(value) >= 0; }

    void Add(T value) { Insert(Count(), std::move(value)); }
    void Insert(int index, T value) {
        items_->insert(items_->begin() + Checked(index, Count() + 1), value);
        add_.OnNext(CollectionAddEvent<T>{index, std::move(value)});
        count_.OnNext(Count());
    }
    void RemoveAt(int index) {
        const auto at = Checked(index, Count());
        T removed = std::move((*items_)[at]);
        items_->erase(items_->begin() + at);
        remove_.OnNext(CollectionRemoveEvent<T>{index, std::move(removed)});
        count_.OnNext(Count());
    }
    // Removes the first equal item; false when there is none.
    bool Remove(const T& value) {
        const int index = IndexOf(value);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }
    void SetItem(int index, T value) {
        const auto at = Checked(index, Count());
        T old = std::exchange((*items_)[at], value);
        replace_.OnNext(CollectionReplaceEvent<T>{index, std::move(old), std::move(value)});
    }
    void Clear() {
        const bool hadItems = !items_->empty();
        items_->clear();
        reset_.OnNext(Unit{});
        if (hadItems) count_.OnNext(0);
    }

    Observable<CollectionAddEvent<T>> ObserveAdd() const { return add_.AsObservable(); }
    Observable<CollectionRemoveEvent<T>> ObserveRemove() const { return remove_.AsObservable(); }
    Observable<CollectionReplaceEvent<T>> ObserveReplace() const { return replace_.AsObservable(); }
    Observable<Unit> ObserveReset() const { return reset_.AsObservable(); }
    Observable<int> ObserveCountChanged(bool notifyCurrentCount = false) const {
        return detail::CountStream(count_, notifyCurrentCount, std::weak_ptr<const std::vector<T>>(items_));
    }

    void Dispose() {
        add_.OnCompleted();
        remove_.OnCompleted();
        replace_.OnCompleted();
        reset_.OnCompleted();
        count_.OnCompleted();
    }

private:
    static std::size_t Checked(int index, int limit) {
        if (index < 0 || index >= limit)
            throw lang::ArgumentOutOfRangeException("rx: collection index out of range");
        return static_cast<std::size_t>(index);
    }

    // Shared so that a count stream outliving the collection reads nothing freed.
    std::shared_ptr<std::vector<T>> items_ = std::make_shared<std::vector<T>>();
    Subject<CollectionAddEvent<T>> add_;
    Subject<CollectionRemoveEvent<T>> remove_;
    Subject<CollectionReplaceEvent<T>> replace_;
    Subject<Unit> reset_;
    Subject<int> count_;
};

}  // namespace rx
