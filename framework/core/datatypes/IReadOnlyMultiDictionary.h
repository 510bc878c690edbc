#pragma once

namespace Dravo::Utilities {

template <class TKey, class TValue>
class MultiDictionary;

// The read-only face of a multi-dictionary, as `IReadOnlyMultiDictionary<K, V>&`: every const
// member of MultiDictionary (lookup, keys, values, count, containment, enumeration, FirstUsedKey,
// ValueSelectMany, ReadOnlyReactiveDictionary) and nothing that changes it.
template <class TKey, class TValue>
using IReadOnlyMultiDictionary = const MultiDictionary<TKey, TValue>;

}  // namespace Dravo::Utilities
