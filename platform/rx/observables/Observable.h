#pragma once

#include <concepts>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/lang/Exceptions.h"
#include "platform/rx/Unit.h"
#include "platform/rx/disposables/Disposable.h"
#include "platform/rx/observables/TimeInterval.h"
#include "platform/rx/observers/Observer.h"
#include "platform/rx/observers/Sink.h"
#include "platform/rx/schedulers/TimeKind.h"

namespace rx {

template <class T>
class Observable;
template <class T>
class ConnectableObservable;
template <class T>
class ReactiveProperty;
template <class T>
class ReadOnlyReactiveProperty;

namespace detail {

// What an Observable shares among its copies: the work done per subscription.
template <class T>
class SourceBase {
public:
    virtual ~SourceBase() = default;
    virtual Disposable SubscribeCore(Observer<T> observer) = 0;
};

template <class T>
struct IsObservable : std::false_type {};
template <class T>
struct IsObservable<Observable<T>> : std::true_type {};

// Each operator is defined in platform/rx/operators/<Name>.h (platform/rx/Rx.h has them all).
// Calling one whose header is not included fails to compile on the incomplete detail::<Name>Op.
template <class T>
struct SelectOp;
template <class T>
struct WhereOp;
template <class T>
struct FirstOp;
template <class T>
struct TakeOp;
template <class T>
struct TakeWhileOp;
template <class T>
struct TakeUntilOp;
template <class T>
struct SkipOp;
template <class T>
struct DistinctUntilChangedOp;
template <class T>
struct ScanOp;
template <class T>
struct DoOp;
template <class T>
struct FinallyOp;
template <class T>
struct CatchOp;
template <class T>
struct RetryOp;
template <class T>
struct SelectManyOp;
template <class T>
struct ContinueWithOp;
template <class T>
struct ConcatOp;
template <class T>
struct MergeOp;
template <class T>
struct AmbOp;
template <class T>
struct ZipOp;
template <class T>
struct ZipLatestOp;
template <class T>
struct CombineLatestOp;
template <class T>
struct SwitchOp;
template <class T>
struct ThrottleOp;
template <class T>
struct DelayOp;
template <class T>
struct DelayFrameOp;
template <class T>
struct BufferOp;
template <class T>
struct TimeIntervalOp;
template <class T>
struct PublishOp;
template <class T>
struct AsUnitObservableOp;
template <class T>
struct ToReactivePropertyOp;

}  // namespace detail

// A stream of T: a cheap copyable value sharing one source. Cold unless its maker says
// otherwise: each subscription runs the source's work anew. A synchronous source delivers and
// ends inside Subscribe. The calls a subscriber receives: OnNext*, then at most one of OnError
// or OnCompleted; nothing after that or after its subscription is disposed.
//
// A subscription also ends, silently (no notification; it reads as disposed and its Finally
// actions run), when its source lets go of it without ending it: a destroyed Subject, Never,
// work dropped by a destroyed scheduler, a Create function that keeps no copy of its observer.
//
// Subscribe forms: (), (onNext), (onNext, onError), (onNext, onCompleted), (onNext, onError,
// onCompleted), told apart by the second callable's parameters (std::exception_ptr, or none);
// or an Observer<T>. Without an onError, an error is rethrown from the call that delivered it.
// A default-constructed Observable is null: subscribing to it throws NullReferenceException.
//
// Factories are free functions of namespace rx (rx::Return, rx::Timer, rx::Merge...), each in
// platform/rx/observables/ or beside its operator.
template <class T>
class Observable {
public:
    using ValueType = T;

    Observable() = default;
    explicit Observable(std::shared_ptr<detail::SourceBase<T>> source) : source_(std::move(source)) {}

    explicit operator bool() const { return source_ != nullptr; }

    Disposable Subscribe(Observer<T> observer) const {
        auto source = source_;  // a delivery during the call may replace the Observable we run on
        if (!source) throw lang::NullReferenceException("rx: subscribe to a null Observable");
        auto sink = std::make_shared<detail::Sink<T>>(std::move(observer));
        sink->SetUpstream(source->SubscribeCore(detail::SourceLink<T>::Make(sink)));
        return Disposable(std::move(sink));
    }
    // Values are ignored; an error is rethrown.
    Disposable Subscribe() const {
        return Subscribe(Observer<T>::Make([](const T&) {}));
    }
    template <detail::ValueCallback<T> N>
    Disposable Subscribe(N onNext) const {
        return Subscribe(Observer<T>::Make(std::move(onNext)));
    }
    template <detail::ValueCallback<T> N, detail::ErrorCallback E>
    Disposable Subscribe(N onNext, E onError) const {
        return Subscribe(Observer<T>::Make(std::move(onNext), std::move(onError)));
    }
    template <detail::ValueCallback<T> N, detail::CompletionCallback C>
    Disposable Subscribe(N onNext, C onCompleted) const {
        return Subscribe(Observer<T>::Make(std::move(onNext), detail::Rethrow{}, std::move(onCompleted)));
    }
    template <detail::ValueCallback<T> N, detail::ErrorCallback E, detail::CompletionCallback C>
    Disposable Subscribe(N onNext, E onError, C onCompleted) const {
        return Subscribe(Observer<T>::Make(std::move(onNext), std::move(onError), std::move(onCompleted)));
    }

    // ---- Filtering and projection
    template <class F>
    auto Select(F selector) const {
        return detail::SelectOp<T>::Apply(*this, std::move(selector));
    }
    template <class P>
    Observable<T> Where(P predicate) const {
        return detail::WhereOp<T>::Apply(*this, std::move(predicate));
    }
    Observable<T> First() const { return detail::FirstOp<T>::Apply(*this); }
    Observable<T> Take(int count) const { return detail::TakeOp<T>::Apply(*this, count); }
    template <class P>
    Observable<T> TakeWhile(P predicate) const {
        return detail::TakeWhileOp<T>::Apply(*this, std::move(predicate));
    }
    template <class U>
    Observable<T> TakeUntil(const Observable<U>& other) const {
        return detail::TakeUntilOp<T>::Apply(*this, other);
    }
    Observable<T> Skip(int count) const { return detail::SkipOp<T>::Apply(*this, count); }
    Observable<T> DistinctUntilChanged() const { return detail::DistinctUntilChangedOp<T>::Apply(*this); }
    template <class F>
    Observable<T> Scan(F accumulator) const {
        return detail::ScanOp<T>::Apply(*this, std::move(accumulator));
    }
    template <class A, class F>
    Observable<A> Scan(A seed, F accumulator) const {
        return detail::ScanOp<T>::Apply(*this, std::move(seed), std::move(accumulator));
    }
    Observable<Unit> AsUnitObservable() const { return detail::AsUnitObservableOp<T>::Apply(*this); }
    Observable<std::vector<T>> Buffer(int count) const {
        return detail::BufferOp<T>::Apply(*this, count, count);
    }
    Observable<std::vector<T>> Buffer(int count, int skip) const {
        return detail::BufferOp<T>::Apply(*this, count, skip);
    }

    // ---- Side effects
    template <class F>
    Observable<T> Do(F onNext) const {
        return detail::DoOp<T>::OnNext(*this, std::move(onNext));
    }
    template <class F>
    Observable<T> DoOnError(F onError) const {
        return detail::DoOp<T>::OnError(*this, std::move(onError));
    }
    template <class F>
    Observable<T> DoOnCompleted(F onCompleted) const {
        return detail::DoOp<T>::OnCompleted(*this, std::move(onCompleted));
    }
    template <class F>
    Observable<T> DoOnSubscribe(F onSubscribe) const {
        return detail::DoOp<T>::OnSubscribe(*this, std::move(onSubscribe));
    }
    template <class F>
    Observable<T> Finally(F action) const {
        return detail::FinallyOp<T>::Apply(*this, std::move(action));
    }

    // ---- Errors
    template <class F>
    Observable<T> Catch(F handler) const {
        return detail::CatchOp<T>::Apply(*this, std::move(handler));
    }
    Observable<T> CatchIgnore() const { return detail::CatchOp<T>::Ignore(*this); }
    template <class F>
    Observable<T> CatchIgnore(F onError) const {
        return detail::CatchOp<T>::Ignore(*this, std::move(onError));
    }
    Observable<T> Retry() const { return detail::RetryOp<T>::Apply(*this, -1); }
    Observable<T> Retry(int attempts) const { return detail::RetryOp<T>::Apply(*this, attempts); }

    // ---- Combining
    template <class F>
    auto SelectMany(F selectorOrObservable) const {
        return detail::SelectManyOp<T>::Apply(*this, std::move(selectorOrObservable));
    }
    template <class F>
    auto ContinueWith(F selectorOrObservable) const {
        return detail::ContinueWithOp<T>::Apply(*this, std::move(selectorOrObservable));
    }
    template <class... Rest>
    Observable<T> Concat(const Observable<T>& next, const Rest&... rest) const {
        return detail::ConcatOp<T>::Apply(std::vector<Observable<T>>{*this, next, rest...});
    }
    template <class... Rest>
    Observable<T> Merge(const Observable<T>& other, const Rest&... rest) const {
        return detail::MergeOp<T>::Apply(std::vector<Observable<T>>{*this, other, rest...});
    }
    Observable<T> Amb(const Observable<T>& other) const {
        return detail::AmbOp<T>::Apply(std::vector<Observable<T>>{*this, other});
    }
    template <class U, class F>
    auto Zip(const Observable<U>& other, F selector) const {
        return detail::ZipOp<T>::Apply(*this, other, std::move(selector));
    }
    template <class U, class F>
    auto ZipLatest(const Observable<U>& other, F selector) const {
        return detail::ZipLatestOp<T>::Apply(*this, other, std::move(selector));
    }
    template <class U, class F>
    auto CombineLatest(const Observable<U>& other, F selector) const {
        return detail::CombineLatestOp<T>::Apply(*this, other, std::move(selector));
    }
    // On a stream of streams only.
    auto Switch() const { return detail::SwitchOp<T>::Apply(*this); }

    // ---- Time (the installed FrameScheduler; see platform/rx/schedulers/FrameScheduler.h)
    Observable<T> Throttle(double seconds, TimeKind kind = TimeKind::Scaled) const {
        return detail::ThrottleOp<T>::Apply(*this, seconds, kind);
    }
    Observable<T> Delay(double seconds, TimeKind kind = TimeKind::Scaled) const {
        return detail::DelayOp<T>::Apply(*this, seconds, kind);
    }
    Observable<T> DelayFrame(int frames) const { return detail::DelayFrameOp<T>::Apply(*this, frames); }
    Observable<rx::TimeInterval<T>> TimeInterval(TimeKind kind = TimeKind::Scaled) const {
        return detail::TimeIntervalOp<T>::Apply(*this, kind);
    }

    // ---- Sharing and state
    ConnectableObservable<T> Publish() const { return detail::PublishOp<T>::Publish(*this); }
    Observable<T> Share() const { return detail::PublishOp<T>::Share(*this); }
    ReactiveProperty<T> ToReactiveProperty() const {
        return detail::ToReactivePropertyOp<T>::Writable(*this);
    }
    ReactiveProperty<T> ToReactiveProperty(T initial) const {
        return detail::ToReactivePropertyOp<T>::Writable(*this, std::move(initial));
    }
    ReadOnlyReactiveProperty<T> ToReadOnlyReactiveProperty() const {
        return detail::ToReactivePropertyOp<T>::ReadOnly(*this);
    }
    ReadOnlyReactiveProperty<T> ToReadOnlyReactiveProperty(T initial) const {
        return detail::ToReactivePropertyOp<T>::ReadOnly(*this, std::move(initial));
    }

private:
    std::shared_ptr<detail::SourceBase<T>> source_;
};

}  // namespace rx
