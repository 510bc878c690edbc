#pragma once

#include <memory>
#include <utility>

#include "platform/rx/disposables/CompositeDisposable.h"
#include "platform/rx/observables/Create.h"
#include "platform/rx/subjects/Subject.h"

namespace rx {

// A hot stream over one subscription to its source, shared by all its subscribers. Subscribing
// does not start the source: Connect does, and the handle it returns is the connection
// (disposing it disconnects; while it is connected, further Connect calls return an empty
// handle). RefCount gives a stream that connects at its first subscriber and disconnects when
// its last one leaves. Once the source has ended, later subscribers get the end at once.
//
//   source       : --1--2--3--|
//   Connect      :    ^
//   subscriber   :    --2--3--|
template <class T>
class ConnectableObservable {
public:
    explicit ConnectableObservable(Observable<T> source)
        : source_(std::move(source)), shared_(std::make_shared<Shared>()) {}

    Disposable Connect() const {
        if (shared_->connected) return Disposable::Empty();
        shared_->connected = true;
        auto shared = shared_;
        auto connection = source_.Subscribe(
            Observer<T>::Make([shared](const T& value) { shared->subject->OnNext(value); },
                              [shared](std::exception_ptr error) { shared->subject->OnError(error); },
                              [shared] { shared->subject->OnCompleted(); }));
        std::weak_ptr<Shared> weak = shared_;
        return detail::Combine(std::move(connection), Disposable::Create([weak] {
                                   if (auto s = weak.lock()) s->connected = false;
                               }));
    }

    Observable<T> AsObservable() const {
        return Create<T>(
            [shared = shared_](Observer<T> observer) { return shared->subject->SubscribeCore(observer); });
    }
    operator Observable<T>() const { return AsObservable(); }
    template <class... Callbacks>
    Disposable Subscribe(Callbacks&&... callbacks) const {
        return AsObservable().Subscribe(std::forward<Callbacks>(callbacks)...);
    }

    Observable<T> RefCount() const {
        struct Count {
            int subscribers = 0;
            Disposable connection;
        };
        return Create<T>([self = *this, count = std::make_shared<Count>()](Observer<T> observer) {
            auto subscription = self.AsObservable().Subscribe(observer);
            // Ended at once (the source is done): no need to run the source again.
            if (observer.IsStopped()) return subscription;
            if (++count->subscribers == 1) count->connection = self.Connect();
            return detail::Combine(std::move(subscription), Disposable::Create([count] {
                                       if (--count->subscribers == 0) count->connection.Dispose();
                                   }));
        });
    }

private:
    struct Shared {
        std::shared_ptr<detail::SubjectCore<T>> subject = std::make_shared<detail::SubjectCore<T>>();
        bool connected = false;
        // Nobody can publish or subscribe any more: let the subscribers go.
        ~Shared() { subject->Kill(); }
    };

    Observable<T> source_;
    std::shared_ptr<Shared> shared_;
};

}  // namespace rx
