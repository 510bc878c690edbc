#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "platform/rx/disposables/Disposable.h"
#include "platform/rx/observers/Observer.h"

namespace rx::detail {

// One subscription: the guard between a source and its observer. It delivers nothing after the
// end or a disposal, and on either lets go of the observer and of the source's subscription, so
// that no reference cycle outlives the subscription. The observer is let go only when no call
// into it is under way: a handler may dispose its own subscription while it runs.
template <class T>
class Sink final : public ObserverNode<T>, public DisposableNode {
public:
    explicit Sink(Observer<T> down) : down_(std::move(down)) {}

    void SetUpstream(Disposable upstream) {
        if (stopped_) {
            upstream.Dispose();
            return;
        }
        upstream_ = std::move(upstream);
    }

    void OnNext(const T& value) override {
        if (stopped_) return;
        Busy busy(*this);
        down_.OnNext(value);
    }
    void OnError(std::exception_ptr error) override {
        if (stopped_) return;
        stopped_ = true;
        Finish finish{*this};
        Busy busy(*this);
        down_.OnError(std::move(error));
    }
    void OnCompleted() override {
        if (stopped_) return;
        stopped_ = true;
        Finish finish{*this};
        Busy busy(*this);
        down_.OnCompleted();
    }
    bool IsStopped() const override { return stopped_; }
    void Abandon() override { Dispose(); }

    void Dispose() override {
        stopped_ = true;
        Release();
    }
    bool IsDisposed() const override { return stopped_; }

private:
    struct Busy {
        explicit Busy(Sink& sink) : sink(sink) { ++sink.busy_; }
        ~Busy() {
            if (--sink.busy_ == 0 && sink.stopped_) sink.down_ = Observer<T>();
        }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;
        Sink& sink;
    };
    struct Finish {
        ~Finish() { sink.Release(); }
        Sink& sink;
    };

    void Release() {
        auto upstream = std::move(upstream_);
        if (busy_ == 0) down_ = Observer<T>();
        upstream.Dispose();
    }

    Observer<T> down_;
    Disposable upstream_;
    int busy_ = 0;
    bool stopped_ = false;
};

// The observer a source is handed: it reaches the sink directly, and when the source lets go of
// its last copy without having ended the subscription (a destroyed subject, dropped scheduled
// work, a producer that forgot it), the subscription ends silently. So a chain whose sources
// are all gone can never keep itself alive through the handles its parts hold of each other.
template <class T>
class SourceLink {
public:
    explicit SourceLink(std::shared_ptr<Sink<T>> sink) : sink_(std::move(sink)) {}
    ~SourceLink() { sink_->Abandon(); }
    SourceLink(const SourceLink&) = delete;
    SourceLink& operator=(const SourceLink&) = delete;

    static Observer<T> Make(const std::shared_ptr<Sink<T>>& sink) {
        auto link = std::make_shared<SourceLink>(sink);
        return Observer<T>(std::shared_ptr<ObserverNode<T>>(link, sink.get()));
    }

private:
    std::shared_ptr<Sink<T>> sink_;
};

}  // namespace rx::detail
