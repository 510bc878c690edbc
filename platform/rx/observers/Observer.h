#pragma once

#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace rx {

namespace detail {

template <class T>
class ObserverNode {
public:
    virtual ~ObserverNode() = default;
    virtual void OnNext(const T& value) = 0;
    virtual void OnError(std::exception_ptr error) = 0;
    virtual void OnCompleted() = 0;
    // True once nothing more will be delivered; producers may stop their work.
    virtual bool IsStopped() const { return false; }
    // The source is gone and will never call again: let go of everything downstream.
    virtual void Abandon() {}
};

// The callables of a Subscribe form: told apart by their parameters.
template <class F, class T>
concept ValueCallback = std::invocable<F&, const T&>;
template <class F>
concept ErrorCallback = std::invocable<F&, std::exception_ptr>;
template <class F>
concept CompletionCallback = std::invocable<F&> && !std::invocable<F&, std::exception_ptr>;

// An error nobody handles is a fault of the program: it leaves through the producer's call.
struct Rethrow {
    void operator()(std::exception_ptr error) const { std::rethrow_exception(std::move(error)); }
};
struct NoAction {
    void operator()() const {}
};

template <class T, class N, class E, class C>
class LambdaObserver final : public ObserverNode<T> {
public:
    LambdaObserver(N onNext, E onError, C onCompleted)
        : onNext_(std::move(onNext)), onError_(std::move(onError)), onCompleted_(std::move(onCompleted)) {}
    void OnNext(const T& value) override { onNext_(value); }
    void OnError(std::exception_ptr error) override { onError_(std::move(error)); }
    void OnCompleted() override { onCompleted_(); }

private:
    N onNext_;
    E onError_;
    C onCompleted_;
};

}  // namespace detail

// The receiving end of a stream: a cheap shared handle. The observer a source is handed in
// Create is guarded: after an error, a completion or a disposal, further calls do nothing.
// A null observer ignores every call.
template <class T>
class Observer {
public:
    Observer() = default;
    explicit Observer(std::shared_ptr<detail::ObserverNode<T>> node) : node_(std::move(node)) {}
    // Missing callbacks: an error is rethrown, a completion ignored.
    explicit Observer(std::function<void(const T&)> onNext,
                      std::function<void(std::exception_ptr)> onError = {},
                      std::function<void()> onCompleted = {})
        : node_(std::make_shared<
                detail::LambdaObserver<T, std::function<void(const T&)>,
                                       std::function<void(std::exception_ptr)>, std::function<void()>>>(
              onNext ? std::move(onNext) : [](const T&) {}, onError ? std::move(onError) : detail::Rethrow{},
              onCompleted ? std::move(onCompleted) : detail::NoAction{})) {}

    // The same from callables kept as they are (no std::function per callback).
    template <class N, class E = detail::Rethrow, class C = detail::NoAction>
    static Observer Make(N onNext, E onError = {}, C onCompleted = {}) {
        return Observer(std::make_shared<detail::LambdaObserver<T, N, E, C>>(
            std::move(onNext), std::move(onError), std::move(onCompleted)));
    }

    void OnNext(const T& value) const {
        if (node_) node_->OnNext(value);
    }
    void OnError(std::exception_ptr error) const {
        if (node_) node_->OnError(std::move(error));
    }
    void OnCompleted() const {
        if (node_) node_->OnCompleted();
    }
    bool IsStopped() const { return !node_ || node_->IsStopped(); }
    // For a source dropping an observer it will never call again: ends the subscription
    // silently. (Dropping the last copy handed to a source does the same.)
    void Abandon() const {
        if (node_) node_->Abandon();
    }

    explicit operator bool() const { return node_ != nullptr; }
    // Identity of the receiving end, for sources that keep lists of observers.
    const void* Identity() const { return node_.get(); }

private:
    std::shared_ptr<detail::ObserverNode<T>> node_;
};

}  // namespace rx
