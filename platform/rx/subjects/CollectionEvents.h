/*
 * Plain records of one change to a list, compared member by member.
 */
#pragma once

namespace rx {

// What a ReactiveCollection tells its observers.
template <class T>
struct CollectionAddEvent {
    int Index;
    T Value;
    friend bool operator==(const CollectionAddEvent&, const CollectionAddEvent&) = default;
};

template <class T>
struct CollectionRemoveEvent {
    // The position before the removal; by the time this is sent, later items have moved down by
    // one.
    int Index;
    T Value;
    friend bool operator==(const CollectionRemoveEvent&, const CollectionRemoveEvent&) = default;
};

template <class T>
struct CollectionReplaceEvent {
    int Index;
    T OldValue;
    T NewValue;
    friend bool operator==(const CollectionReplaceEvent&, const CollectionReplaceEvent&) = default;
};

}  // namespace rx
