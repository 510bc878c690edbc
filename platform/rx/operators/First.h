/*
 * Passes on the first value of a stream and completes right after it, or fails when the source
 * completes without one. Each subscription gets its own Node, whose done_ flag tells the two
 * endings apart.
 */
#pragma once

#include <exception>
#include <memory>

#include "platform/rx/observables/Create.h"

namespace rx::detail {

// source   : --1--2--3--|
// First()  : --(1|)
// source   : ------|
// First()  : ------#        InvalidOperationException: the sequence had no value
// Cost: no allocation per value.
template <class T>
struct FirstOp {
    class Node final : public ObserverNode<T> {
    public:
        explicit Node(Observer<T> down) : down_(std::move(down)) {}
        void OnNext(const T& value) override {
            if (done_) return;
            // Set before sending, so a value that arrives while down_ is still handling this one
            // is dropped, and the source's own completion later raises no error.
            done_ = true;
            down_.OnNext(value);
            down_.OnCompleted();
        }
        void OnError(std::exception_ptr error) override { down_.OnError(std::move(error)); }
        void OnCompleted() override {
            if (!done_)
                down_.OnError(std::make_exception_ptr(
                    lang::InvalidOperationException("Sequence contains no elements.")));
        }

    private:
        Observer<T> down_;
        bool done_ = false;
    };

    static Observable<T> Apply(const Observable<T>& source) {
        return Create<T>([source](Observer<T> down) {
            return source.Subscribe(Observer<T>(std::make_shared<Node>(std::move(down))));
        });
    }
};

}  // namespace rx::detail
