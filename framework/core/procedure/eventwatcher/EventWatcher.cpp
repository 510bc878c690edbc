/*
 * Takes one run of an asynchronous event bus through the states Stopping, Watching, Pausing and
 * Finished. The bus, lock, state and current subscription live in a shared Core, which the watch
 * streams capture weakly. Subscribing to such a stream publishes on the bus, and the bus's answer
 * leads first to Finish and then to the subscriber.
 */
#include "framework/core/procedure/eventwatcher/EventWatcher.h"

#include <exception>
#include <utility>

#include "platform/rx/observables/Create.h"
#include "platform/rx/observables/Empty.h"

namespace Dravo::Procedure::EventWatcher {

EventWatcher::EventWatcher(const std::function<void(Event::IReadOnlyAsyncEventBus<rx::Unit>&)>& setup)
    : core_(std::make_shared<Core>()) {
    if (setup) setup(core_->_bus);
}

void EventWatcher::Core::Finish() {
    // Set before the announcement, so an observer of the finish that reads the state already sees
    // Finished.
    _stateProperty.SetValue(StateEnum::Finished);
    _finishProperty.Observer().OnNext(rx::Unit{});
    EndWatch();
}

rx::ReadOnlyReactiveProperty<StateEnum> EventWatcher::StateProperty() const {
    return rx::ReadOnlyReactiveProperty<StateEnum>(core_->_stateProperty);
}

rx::Observable<rx::Unit> EventWatcher::WatchAsObservable() const {
    return rx::Create<rx::Unit>([weak = std::weak_ptr<Core>(core_)](rx::Observer<rx::Unit> observer) {
        const std::shared_ptr<Core> core = weak.lock();
        // Tested at each subscription and not when the stream is made: of two subscriptions in a
        // row to one stream, the second finds Watching and gets nothing.
        if (!core || core->State() != StateEnum::Stopping || core->Locked()) return rx::Disposable::Empty();

        core->_stateProperty.SetValue(StateEnum::Watching);
        auto watch = std::make_shared<rx::Disposable>();
        core->_watchDisposable = watch;
        // All receivers may finish inside Subscribe: Finish then finds the watch not yet stored and
        // the finished subscription is stored afterwards, harmlessly.
        *watch = core->_bus.PublishAsyncAsObservable(rx::Unit{})
                     .Subscribe(
                         [weak, observer](rx::Unit) {
                             // The watcher finishes before the subscriber hears of it, so a
                             // subscriber reacting to the unit finds the state already updated.
                             if (const auto alive = weak.lock()) alive->Finish();
                             observer.OnNext(rx::Unit{});
                             observer.OnCompleted();
                         },
                         [observer](std::exception_ptr error) { observer.OnError(std::move(error)); });
        // The handle is weak, so once a newer watch has replaced this one in the Core, disposing
        // the old handle cannot end the new watch.
        return rx::Disposable::Create([handle = std::weak_ptr<rx::Disposable>(watch)] {
            if (const auto alive = handle.lock()) alive->Dispose();
        });
    });
}

rx::Observable<rx::Unit> EventWatcher::RewatchingAsObservable() {
    if (core_->Locked()) return rx::Empty<rx::Unit>();
    // Stop returns early on Finished, so the state is reset here first; otherwise a finished
    // watcher would stay Finished and refuse the new watch.
    core_->_stateProperty.SetValue(StateEnum::Stopping);
    Stop();
    return WatchAsObservable();
}

void EventWatcher::Stop() {
    if (core_->State() == StateEnum::Finished || core_->Locked()) return;
    core_->_stateProperty.SetValue(StateEnum::Stopping);
    core_->EndWatch();
}

void EventWatcher::Pause() {
    // Pausing is entered from Watching alone, so Resume cannot turn a stopped or finished watcher
    // into a watching one.
    if (core_->State() == StateEnum::Watching && !core_->Locked())
        core_->_stateProperty.SetValue(StateEnum::Pausing);
}

void EventWatcher::Resume() {
    if (core_->State() == StateEnum::Pausing && !core_->Locked())
        core_->_stateProperty.SetValue(StateEnum::Watching);
}

void EventWatcher::Dispose() {
    // The subscription ends first, so its callback no longer calls Finish once the state property
    // is disposed.
    core_->EndWatch();
    core_->_stateProperty.Dispose();
}

}  // namespace Dravo::Procedure::EventWatcher
