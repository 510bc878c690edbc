/*
 * Plain records of one change to a keyed store, compared member by member.
 */
#pragma once

namespace rx {

// What a ReactiveDictionary tells its observers.
template <class K, class V>
struct DictionaryAddEvent {
    K Key;
    V Value;
    // If K or V has no ==, this comparison is deleted, but the record can still be used.
    friend bool operator==(const DictionaryAddEvent&, const DictionaryAddEvent&) = default;
};

template <class K, class V>
struct DictionaryRemoveEvent {
    K Key;
    V Value;
    friend bool operator==(const DictionaryRemoveEvent&, const DictionaryRemoveEvent&) = default;
};

template <class K, class V>
struct DictionaryReplaceEvent {
    K Key;
    V OldValue;
    V NewValue;
    friend bool operator==(const DictionaryReplaceEvent&, const DictionaryReplaceEvent&) = default;
};

}  // namespace rx
