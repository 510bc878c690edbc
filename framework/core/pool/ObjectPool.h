#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/core/datatypes/MultiDictionary.h"
#include "platform/engine/log/Debug.h"
#include "platform/lang/DateTime.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/LifeToken.h"
#include "platform/rx/Unit.h"
#include "platform/rx/disposables/Disposable.h"
#include "platform/rx/observables/FromCoroutine.h"
#include "platform/rx/observables/Timer.h"
#include "platform/rx/operators/TakeWhile.h"

namespace Dravo::Pool {

// A keyed pool of reusable instances. Rent takes the oldest idle instance (or makes one) and
// lists it under the key; Return parks it at the back of the idle queue. A concrete pool supplies
// the limit, the factory and the three hooks.
//
// TKey and TValue are compared with ==. Null (for pointer-like types: pointers, shared pointers,
// handles, lang::Object, optionals) is refused where the pool refuses a null key or instance.
//
// The pool knows which instances are out on rent: returning one that is already idle, or one it
// did not hand out, is refused with an error in the log and changes nothing. Clear and Dispose
// forget the instances out on rent; they stay with their renters.
//
// OnClear is a virtual of the concrete pool, so the base destructor cannot run it: a concrete
// pool whose idle instances need OnClear calls Dispose() in its own destructor. The shrink timer
// and the preload routine hold no reference that outlives the pool.
template <class TKey, class TValue>
class ObjectPool {
public:
    ObjectPool() = default;
    virtual ~ObjectPool() = default;
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    void Dispose() { Dispose(true); }

    // Throws lang::NullReferenceException for a null key, lang::ObjectDisposedException after
    // Dispose.
    TValue Rent(const TKey& key) {
        if (IsNull(key)) throw lang::NullReferenceException("Rentに指定したキーがnullです");
        ThrowIfDisposed();
        EnsureQueue();
        TValue instance;
        if (!queue_->empty()) {
            instance = std::move(queue_->front());
            queue_->pop_front();
        } else {
            instance = CreateInstance();
        }
        OnBeforeRent(instance);
        dictionary_.Add(key, instance);
        rented_.push_back(instance);
        return instance;
    }

    // Parks the instance; the rented table is left as it is. Throws lang::ObjectDisposedException
    // after Dispose, lang::ArgumentNullException for a null instance and
    // lang::InvalidOperationException "Reached Max PoolSize" when the idle count plus one reaches
    // MaxPoolCount (so at most MaxPoolCount - 1 are idle).
    void Return(const TValue& instance) { ReturnRented(instance); }

    // Return(instance), then the instance leaves the key's list (its first occurrence). A failed
    // or refused return leaves the list as it is.
    void Return(const TKey& key, const TValue& instance) {
        if (IsNull(key)) throw lang::NullReferenceException();
        if (ReturnRented(instance) && dictionary_.ContainsKey(key)) dictionary_.Remove(key, instance);
    }

    // Every instance listed under the key; a key not in the table returns nothing.
    void ReturnAll(const TKey& key) {
        if (IsNull(key)) throw lang::NullReferenceException();
        if (!dictionary_.ContainsKey(key)) return;
        const std::vector<TValue> listed = *dictionary_[key];
        for (const TValue& instance : listed) Return(key, instance);
    }

    void ReturnAll() {
        for (const TKey& key : dictionary_.Keys()) {
            const std::vector<TValue> listed = *dictionary_[key];
            for (const TValue& instance : listed) Return(key, instance);
        }
    }

    // The pool's own list of the key (changes as instances are rented and returned), or a new
    // empty list that the pool does not keep.
    std::shared_ptr<std::vector<TValue>> RentList(const TKey& key) const { return dictionary_[key]; }
    std::vector<std::pair<TKey, std::shared_ptr<std::vector<TValue>>>> RentListAll() const {
        std::vector<std::pair<TKey, std::shared_ptr<std::vector<TValue>>>> all;
        for (const auto& [key, list] : dictionary_) all.emplace_back(key, list);
        return all;
    }
    // Also the keys whose list is empty.
    std::vector<TKey> RentKeys() const { return dictionary_.Keys(); }
    // The first key whose list holds the instance; TKey{} when none does.
    TKey UsedKey(const TValue& instance) const { return dictionary_.FirstUsedKey(instance); }

    // Idle instances.
    std::int32_t Count() const { return queue_ ? static_cast<std::int32_t>(queue_->size()) : 0; }

    // Drops every idle instance, oldest first (OnBeforeRent first when asked, then OnClear), and
    // forgets the rented ones.
    void Clear(bool callOnBeforeRent) {
        if (!queue_) return;
        while (!queue_->empty()) Drop(callOnBeforeRent);
        dictionary_.Clear();
        rented_.clear();
    }

    // Drops the oldest idle instances until max(minSize, ratio x idle count) remain; the ratio is
    // clamped to 0..1 (not a number counts as 0).
    void Shrink(float instanceCountRatio, std::int32_t minSize, bool callOnBeforeRent) {
        if (!queue_) return;
        const float ratio =
            std::isnan(instanceCountRatio) ? 0.0f : std::clamp(instanceCountRatio, 0.0f, 1.0f);
        const auto share = static_cast<std::int32_t>(ratio * static_cast<float>(Count()));
        const std::int32_t keep = std::max(minSize, share);
        while (Count() > keep) Drop(callOnBeforeRent);
    }

    // Shrink every interval of game time, the first one interval after the start, until the
    // handle is disposed or the pool has been disposed (checked at each tick).
    rx::Disposable StartShrinkTimer(lang::TimeSpan checkInterval, float instanceCountRatio,
                                    std::int32_t minSize, bool callOnBeforeRent) {
        const lang::LifeToken::Watcher life = life_.Watch();
        return rx::Interval(checkInterval.TotalSeconds())
            .TakeWhile([this, life](std::int64_t) { return !life.expired() && !isDisposed_; })
            .Subscribe([this, instanceCountRatio, minSize, callOnBeforeRent](std::int64_t) {
                Shrink(instanceCountRatio, minSize, callOnBeforeRent);
            });
    }

    // A cold stream: once per frame, from its subscription on, makes up to `threshold` instances
    // (at least 1) and parks them, until `preloadCount` are idle at once; then one unit and
    // completion, a frame after the last batch. A failed creation or return ends it with that
    // error; a pool destroyed meanwhile ends it with lang::ObjectDisposedException.
    rx::Observable<rx::Unit> PreloadAsync(std::int32_t preloadCount, std::int32_t threshold) {
        if (!queue_) queue_.emplace();
        const std::int32_t perFrame = std::max(threshold, 1);
        const lang::LifeToken::Watcher life = life_.Watch();
        return rx::FromCoroutine([this, life, preloadCount, perFrame]() -> rx::CoroutineStep {
            return [this, life, preloadCount, perFrame]() {
                if (life.expired()) throw lang::ObjectDisposedException("ObjectPool was already disposed.");
                if (Count() >= preloadCount) return false;
                const std::int32_t batch = std::min(preloadCount - Count(), perFrame);
                for (std::int32_t i = 0; i < batch; ++i) {
                    ThrowIfDisposed();
                    Park(CreateInstance());
                }
                return true;
            };
        });
    }

protected:
    virtual std::int32_t MaxPoolCount() const = 0;
    virtual TValue CreateInstance() = 0;
    virtual void OnBeforeRent(TValue& instance) = 0;
    virtual void OnBeforeReturn(TValue& instance) = 0;
    virtual void OnClear(TValue& instance) = 0;

    virtual void Dispose(bool disposing) {
        if (isDisposed_) return;
        if (disposing) Clear(false);
        isDisposed_ = true;
    }

    bool isDisposed() const { return isDisposed_; }

private:
    template <class T>
    static bool IsNull(const T& value) {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            return false;
        } else if constexpr (std::is_constructible_v<bool, const T&>) {
            return !static_cast<bool>(value);
        } else {
            return false;
        }
    }

    // False when the return is refused.
    bool ReturnRented(const TValue& instance) {
        ThrowIfDisposed();
        if (IsNull(instance))
            throw lang::ArgumentNullException("Value cannot be null. (Parameter 'instance')");
        EnsureQueue();
        if (std::find(queue_->begin(), queue_->end(), instance) != queue_->end()) {
            engine::Debug::LogError("ObjectPool: the instance is already idle; the return is refused.");
            return false;
        }
        if (std::find(rented_.begin(), rented_.end(), instance) == rented_.end()) {
            engine::Debug::LogError(
                "ObjectPool: the instance was not rented from this pool; the return is refused.");
            return false;
        }
        Park(instance);
        rented_.erase(std::find(rented_.begin(), rented_.end(), instance));
        return true;
    }
    void ThrowIfDisposed() const {
        if (isDisposed_) throw lang::ObjectDisposedException("ObjectPool was already disposed.");
    }
    void EnsureQueue() {
        if (!queue_) queue_.emplace();
    }
    // The checks and the parking of Return, for instances the pool made itself.
    void Park(TValue instance) {
        ThrowIfDisposed();
        if (IsNull(instance))
            throw lang::ArgumentNullException("Value cannot be null. (Parameter 'instance')");
        EnsureQueue();
        if (Count() + 1 == MaxPoolCount()) throw lang::InvalidOperationException("Reached Max PoolSize");
        OnBeforeReturn(instance);
        queue_->push_back(std::move(instance));
    }
    void Drop(bool callOnBeforeRent) {
        TValue instance = std::move(queue_->front());
        queue_->pop_front();
        if (callOnBeforeRent) OnBeforeRent(instance);
        OnClear(instance);
    }

    Utilities::MultiDictionary<TKey, TValue> dictionary_;
    bool isDisposed_ = false;
    std::optional<std::deque<TValue>> queue_;
    // Instances out on rent, whatever their key, in renting order.
    std::vector<TValue> rented_;
    // Expires with the pool; the timer and the preload routine check it before touching the pool.
    lang::LifeToken life_;
};

}  // namespace Dravo::Pool
