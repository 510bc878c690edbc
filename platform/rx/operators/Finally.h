#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "platform/rx/disposables/CompositeDisposable.h"
#include "platform/rx/observables/Create.h"

namespace rx::detail {

// source       : --1--2--|
// Finally(f)   : --1--2--|f        f runs once, after the completion or error has reached the
//                                  subscriber, or at disposal, whichever comes first
// Cost: one allocation per subscription; none per value.
template <class T>
struct FinallyOp {
    template <class F>
    class Once {
    public:
        explicit Once(F action) : action_(std::move(action)) {}
        void Run() {
            if (done_) return;
            done_ = true;
            action_();
        }

    private:
        F action_;
        bool done_ = false;
    };

    template <class F>
    static Observable<T> Apply(const Observable<T>& source, F action) {
        return Create<T>([source, action](Observer<T> down) {
            auto once = std::make_shared<Once<F>>(action);
            // The subscriber's end releases its upstream, this handle among it: the action runs
            // there, after the end was delivered.
            auto subscription = source.Subscribe(down);
            return Combine(std::move(subscription), Disposable::Create([once] { once->Run(); }));
        });
    }
};

}  // namespace rx::detail
