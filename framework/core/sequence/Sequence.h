#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "framework/core/event/AsyncEventBus.h"
#include "framework/core/event/SubjectProperty.h"
#include "framework/core/sequence/IExecuteSequence.h"
#include "framework/core/sequence/IReadOnlySequence.h"
#include "platform/rx/disposables/CompositeDisposable.h"
#include "platform/rx/observables/Create.h"

namespace Dravo::Procedure {

// A phased pipeline. One run (one subscription to ExecuteAsObservable):
//   Before(start) -> DoBefore(start) -> Do(start) -> end = func(start) -> DoAfter(end)
//   -> After(end) -> Complete(end), Finaly(null), unit, completion
// Each phase calls all its receivers at once and goes on when all their streams have completed;
// with no receivers at all the whole run ends inside Subscribe.
//
// A receiver stream that fails stops the run: OnError(e), Finaly(e), then the subscriber's error.
// A receiver (or func) that throws on being called stops it too, but the subscriber hears first:
// its error, then OnError(e), Finaly(e).
//
// The sequence keeps no state of a run, so runs may overlap, each with its own values. Disposing
// a run's subscription cancels it where it is: the phase's streams are disposed and nothing more
// is published, except that Complete and Finaly go out as a pair once the run has succeeded (a
// Complete listener that disposes the run, e.g. by changing a state machine's state, still leaves
// Finaly to follow).
template <class TStart, class TEnd>
class Sequence : public IReadOnlySequence<TStart, TEnd>, public IExecuteSequence<TStart, TEnd> {
public:
    using typename IExecuteSequence<TStart, TEnd>::EndFunc;

    Sequence() : parts_(std::make_shared<Parts>()) {}
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;

    Event::IReadOnlyAsyncEventBus<TStart>& Before() override { return parts_->BeforeAction; }
    Event::IReadOnlyAsyncEventBus<TStart>& Do() override { return parts_->DoAction; }
    Event::IReadOnlyAsyncEventBus<TEnd>& After() override { return parts_->AfterAction; }
    const Event::IReadOnlySubjectProperty<TEnd>& Complete() const override { return parts_->Complete; }
    const Event::IReadOnlySubjectProperty<TStart>& DoBefore() const override { return parts_->DoBefore; }
    const Event::IReadOnlySubjectProperty<TEnd>& DoAfter() const override { return parts_->DoAfter; }
    const Event::IReadOnlySubjectProperty<std::exception_ptr>& OnError() const override {
        return parts_->Error;
    }
    const Event::IReadOnlySubjectProperty<std::exception_ptr>& Finaly() const override {
        return parts_->Finaly;
    }

    rx::Observable<rx::Unit> ExecuteAsObservable(TStart start, EndFunc func) override {
        return rx::Create<rx::Unit>(
            [parts = parts_, start = std::move(start), func = std::move(func)](rx::Observer<rx::Unit> down) {
                auto run = std::make_shared<Run>(parts, start, func, std::move(down));
                run->Begin();
                return rx::Disposable::Create([run] { run->Dispose(); });
            });
    }

private:
    // Shared with the runs, so a run under way outlives a sequence destroyed under it.
    struct Parts {
        Event::AsyncEventBus<TStart> BeforeAction;
        Event::AsyncEventBus<TStart> DoAction;
        Event::AsyncEventBus<TEnd> AfterAction;
        Event::SubjectProperty<TEnd> Complete;
        Event::SubjectProperty<TStart> DoBefore;
        Event::SubjectProperty<TEnd> DoAfter;
        Event::SubjectProperty<std::exception_ptr> Error;
        Event::SubjectProperty<std::exception_ptr> Finaly;
    };

    class Run : public std::enable_shared_from_this<Run> {
    public:
        Run(std::shared_ptr<Parts> parts, TStart start, EndFunc func, rx::Observer<rx::Unit> down)
            : parts_(std::move(parts)),
              start_(std::move(start)),
              func_(std::move(func)),
              down_(std::move(down)) {}

        void Begin() {
            rx::Observable<rx::Unit> phase;
            try {
                phase = parts_->BeforeAction.PublishAsyncAsObservable(start_);
            } catch (...) {
                Raise(std::current_exception());
                return;
            }
            Await(phase, [](Run& run) { run.StartDo(); });
        }

        void Dispose() {
            over_ = true;
            subscriptions_.Dispose();
        }

    private:
        template <class Next>
        void Await(const rx::Observable<rx::Unit>& phase, Next next) {
            auto self = this->shared_from_this();
            subscriptions_.Add(phase.Subscribe(rx::Observer<rx::Unit>::Make(
                [](const rx::Unit&) {}, [self](std::exception_ptr error) { self->Fail(std::move(error)); },
                [self, next = std::move(next)]() mutable { next(*self); })));
        }

        void StartDo() {
            if (over_) return;
            parts_->DoBefore.Observer().OnNext(start_);
            if (over_) return;
            rx::Observable<rx::Unit> phase;
            try {
                phase = parts_->DoAction.PublishAsyncAsObservable(start_);
            } catch (...) {
                Raise(std::current_exception());
                return;
            }
            Await(phase, [](Run& run) { run.StartAfter(); });
        }

        void StartAfter() {
            if (over_) return;
            std::optional<TEnd> end;
            rx::Observable<rx::Unit> phase;
            try {
                end.emplace(func_(start_));
            } catch (...) {
                Raise(std::current_exception());
                return;
            }
            parts_->DoAfter.Observer().OnNext(*end);
            if (over_) return;
            try {
                phase = parts_->AfterAction.PublishAsyncAsObservable(*end);
            } catch (...) {
                Raise(std::current_exception());
                return;
            }
            Await(phase, [end = std::move(*end)](Run& run) { run.Finish(end); });
        }

        void Finish(const TEnd& end) {
            if (over_) return;
            over_ = true;
            parts_->Complete.Observer().OnNext(end);
            parts_->Finaly.Observer().OnNext(nullptr);
            down_.OnNext(rx::Unit{});
            down_.OnCompleted();
        }

        // A receiver's stream failed.
        void Fail(std::exception_ptr error) {
            if (over_) return;
            Dispose();
            parts_->Error.Observer().OnNext(error);
            parts_->Finaly.Observer().OnNext(error);
            down_.OnError(error);
        }

        // A receiver or the end function threw on being called: the subscriber hears first.
        void Raise(std::exception_ptr error) {
            if (over_) return;
            Dispose();
            auto notify = [&] {
                parts_->Error.Observer().OnNext(error);
                parts_->Finaly.Observer().OnNext(error);
            };
            try {
                down_.OnError(error);
            } catch (...) {
                notify();
                throw;
            }
            notify();
        }

        std::shared_ptr<Parts> parts_;
        TStart start_;
        EndFunc func_;
        rx::Observer<rx::Unit> down_;
        rx::CompositeDisposable subscriptions_;
        bool over_ = false;
    };

    std::shared_ptr<Parts> parts_;
};

}  // namespace Dravo::Procedure
