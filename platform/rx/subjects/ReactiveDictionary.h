#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/lang/Exceptions.h"
#include "platform/rx/subjects/CountStream.h"
#include "platform/rx/subjects/DictionaryEvents.h"
#include "platform/rx/subjects/Subject.h"

namespace rx {

// A dictionary that tells its changes: adding a key sends the add event, then the new count;
// setting an existing key the replace event (always, even for an equal value); a removal the
// remove event, then the count; Clear the reset, then the count when it was not empty. Events
// are hot (ObserveCountChanged(true) starts with the current count). Disposing (or destroying)
// it completes every stream. Entries keep the order in which their keys were first added;
// lookups compare keys with == one by one, which suits the small tables of the game.
template <class K, class V>
class ReactiveDictionary {
public:
    using Entry = std::pair<K, V>;

    ReactiveDictionary() = default;
    ~ReactiveDictionary() { Dispose(); }
    ReactiveDictionary(ReactiveDictionary&&) noexcept = default;
    ReactiveDictionary(const ReactiveDictionary&) = delete;
    ReactiveDictionary& operator=(const ReactiveDictionary&) = delete;
    ReactiveDictionary& operator=(ReactiveDictionary&&) = delete;

    int Count() const { return entries_ ? static_cast<int>(entries_->size()) : 0; }
    bool ContainsKey(const K& key) const { return Find(key) != nullptr; }
    bool TryGetValue(const K& key, V& value) const {
        const Entry* entry = Find(key);
        if (entry) value = entry->second;
        return entry != nullptr;
    }
    // The value of `key`; KeyNotFoundException when there is none.
    const V& At(const K& key) const {
        const Entry* entry = Find(key);
        if (!entry) throw lang::KeyNotFoundException();
        return entry->second;
    }
    typename std::vector<Entry>::const_iterator begin() const { return entries_->begin(); }
    typename std::vector<Entry>::const_iterator end() const { return entries_->end(); }

    // Adds a new key; ArgumentException when the key is present.
    void Add(K key, V value) {
        if (Find(key)) throw lang::ArgumentException("An item with the same key has already been added.");
        Append(std::move(key), std::move(value));
    }
    // Replaces the value of a present key, or adds the key.
    void Set(K key, V value) {
        if (Entry* entry = Find(key)) {
            V old = std::exchange(entry->second, value);
            replace_.OnNext(DictionaryReplaceEvent<K, V>{std::move(key), std::move(old), std::move(value)});
            return;
        }
        Append(std::move(key), std::move(value));
    }
    bool Remove(const K& key) {
        for (auto it = entries_->begin(); it != entries_->end(); ++it) {
            if (!(it->first == key)) continue;
            Entry removed = std::move(*it);
            entries_->erase(it);
            remove_.OnNext(DictionaryRemoveEvent<K, V>{std::move(removed.first), std::move(removed.second)});
            count_.OnNext(Count());
            return true;
        }
        return false;
    }
    void Clear() {
        const bool hadEntries = !entries_->empty();
        entries_->clear();
        reset_.OnNext(Unit{});
        if (hadEntries) count_.OnNext(0);
    }

    Observable<DictionaryAddEvent<K, V>> ObserveAdd() const { return add_.AsObservable(); }
    Observable<DictionaryRemoveEvent<K, V>> ObserveRemove() const { return remove_.AsObservable(); }
    Observable<DictionaryReplaceEvent<K, V>> ObserveReplace() const { return replace_.AsObservable(); }
    Observable<Unit> ObserveReset() const { return reset_.AsObservable(); }
    Observable<int> ObserveCountChanged(bool notifyCurrentCount = false) const {
        return detail::CountStream(count_, notifyCurrentCount,
                                   std::weak_ptr<const std::vector<Entry>>(entries_));
    }

    void Dispose() {
        add_.OnCompleted();
        remove_.OnCompleted();
        replace_.OnCompleted();
        reset_.OnCompleted();
        count_.OnCompleted();
    }

private:
    const Entry* Find(const K& key) const {
        for (const auto& entry : *entries_)
            if (entry.first == key) return &entry;
        return nullptr;
    }
    Entry* Find(const K& key) {
        return const_cast<Entry*>(static_cast<const ReactiveDictionary*>(this)->Find(key));
    }
    void Append(K key, V value) {
        entries_->emplace_back(key, value);
        add_.OnNext(DictionaryAddEvent<K, V>{std::move(key), std::move(value)});
        count_.OnNext(Count());
    }

    // Shared so that a count stream outliving the dictionary reads nothing freed.
    std::shared_ptr<std::vector<Entry>> entries_ = std::make_shared<std::vector<Entry>>();
    Subject<DictionaryAddEvent<K, V>> add_;
    Subject<DictionaryRemoveEvent<K, V>> remove_;
    Subject<DictionaryReplaceEvent<K, V>> replace_;
    Subject<Unit> reset_;
    Subject<int> count_;
};

}  // namespace rx
