#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

#include "framework/core/datatypes/IReadOnlyMultiDictionary.h"
#include "framework/core/extends/ObjectExtends.h"
#include "platform/lang/Exceptions.h"
#include "platform/rx/subjects/ReactiveDictionary.h"

namespace Dravo::Utilities {

// A dictionary from a key to a list of values whose changes of keys can be observed. Lists are
// shared, as the language's lists are references: the list a lookup gives is the stored one, and
// changing it changes the dictionary without any publication. Only key-level changes publish:
// a new key (with its list, empty at that moment, when made by Add), a replaced list, a removed
// key, Clear. Keys keep the order in which they were first added. Values compare with ==.
template <class TKey, class TValue>
class MultiDictionary {
public:
    using List = std::shared_ptr<std::vector<TValue>>;
    using Dictionary = rx::ReactiveDictionary<TKey, List>;

    MultiDictionary() = default;
    MultiDictionary(MultiDictionary&&) noexcept = default;

    // The stored list of the key; for a missing key a new empty list that is not stored.
    List operator[](const TKey& key) const {
        List list;
        if (dictionary_.TryGetValue(key, list)) return list;
        return std::make_shared<std::vector<TValue>>();
    }
    // Item[key] = list: stores the list under the key (published as an addition or a replacement).
    void Set(const TKey& key, List list) { dictionary_.Set(key, std::move(list)); }

    // Makes an empty list for a new key (published), then appends the value (not published).
    void Add(const TKey& key, TValue value) { ListOf(key).push_back(std::move(value)); }
    template <std::ranges::input_range Values>
    requires std::convertible_to<std::ranges::range_reference_t<const Values&>, TValue> &&
        (!std::convertible_to<const Values&, TValue>)void Add(const TKey& key, const Values& values) {
        for (auto&& value : values) Add(key, TValue(value));
    }
    void Add(const TKey& key, std::initializer_list<TValue> values) {
        for (const TValue& value : values) Add(key, value);
    }

    // Removes the first equal value of the key's list; the key stays, also with an empty list. A
    // missing key raises lang::KeyNotFoundException.
    bool Remove(const TKey& key, const TValue& value) {
        std::vector<TValue>& list = Deref(dictionary_.At(key));
        const auto found = std::find(list.begin(), list.end(), value);
        if (found == list.end()) return false;
        list.erase(found);
        return true;
    }
    // Removes the key and its list (published).
    bool Remove(const TKey& key) { return dictionary_.Remove(key); }
    void Clear() { dictionary_.Clear(); }

    // Whether the key's list holds an equal value; a missing key raises lang::KeyNotFoundException.
    bool Contains(const TKey& key, const TValue& value) const {
        const std::vector<TValue>& list = Deref(dictionary_.At(key));
        return std::find(list.begin(), list.end(), value) != list.end();
    }
    bool ContainsKey(const TKey& key) const { return dictionary_.ContainsKey(key); }

    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        for (const auto& [key, list] : dictionary_) keys.push_back(key);
        return keys;
    }
    std::vector<List> Values() const {
        std::vector<List> values;
        for (const auto& [key, list] : dictionary_) values.push_back(list);
        return values;
    }
    std::int32_t Count() const { return dictionary_.Count(); }

    // Pairs (key, list), one per key, in key order.
    auto begin() const { return dictionary_.begin(); }
    auto end() const { return dictionary_.end(); }

    // The first key whose list holds an equal value; TKey{} when none does.
    TKey FirstUsedKey(const TValue& value) const { return FindKey(value).value_or(TKey{}); }

    // Removes the value from the first list that holds it. False when no list holds it, and when
    // the key holding it is the empty text, which stands for no key.
    bool FirstValueRemove(const TValue& value) {
        const std::optional<TKey> key = FindKey(value);
        if (!key) return false;
        if constexpr (requires(const TKey& k) { Extends::ObjectExtends::IsNullOrEmpty(k); }) {
            if (Extends::ObjectExtends::IsNullOrEmpty(*key)) return false;
        }
        Remove(*key, value);
        return true;
    }

    // Every value: keys in order, each key's values in list order.
    std::vector<TValue> ValueSelectMany() const {
        std::vector<TValue> all;
        for (const auto& [key, list] : dictionary_)
            if (list) all.insert(all.end(), list->begin(), list->end());
        return all;
    }

    // The underlying dictionary, for observing its changes.
    const Dictionary& ReadOnlyReactiveDictionary() const { return dictionary_; }

private:
    // A list stored as null fails as the language's null list would: a null-reference failure.
    static std::vector<TValue>& Deref(const List& list) {
        if (!list) throw lang::NullReferenceException();
        return *list;
    }
    std::vector<TValue>& ListOf(const TKey& key) {
        List list;
        if (!dictionary_.TryGetValue(key, list)) {
            list = std::make_shared<std::vector<TValue>>();
            dictionary_.Add(key, list);
        }
        return Deref(list);
    }
    std::optional<TKey> FindKey(const TValue& value) const {
        for (const auto& [key, list] : dictionary_) {
            if (list && std::find(list->begin(), list->end(), value) != list->end()) return key;
        }
        return std::nullopt;
    }

    Dictionary dictionary_;
};

}  // namespace Dravo::Utilities
