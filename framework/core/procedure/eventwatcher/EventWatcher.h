#pragma once

#include <functional>
#include <memory>

#include "framework/core/event/AsyncEventBus.h"
#include "framework/core/event/IReadOnlyAsyncEventBus.h"
#include "framework/core/event/SubjectProperty.h"
#include "framework/core/procedure/eventwatcher/IEventWatcher.h"
#include "framework/core/procedure/eventwatcher/StateEnum.h"
#include "platform/rx/disposables/Disposable.h"
#include "platform/rx/subjects/ReactiveProperty.h"

namespace Dravo::Procedure::EventWatcher {

// Runs a set of asynchronous receivers once per watch and reports when all have finished.
//
// A watch starts when WatchAsObservable is subscribed while the watcher is Stopping and
// unlocked; any other subscription gets nothing, not even completion. When every receiver's
// stream has completed the watcher is Finished, Finished() announces it, and the subscriber gets
// one unit and completion. A receiver's error reaches the subscriber and leaves the state
// Watching. Pause and Resume change the state only: the receivers' work goes on. While locked,
// Stop, Pause, Resume, a new watch and a rewatch change nothing; Finish still works.
//
// The streams handed out hold the watcher weakly: once it is gone they give nothing.
class EventWatcher : public IEventWatcher {
public:
    // `setup` registers the receivers that form the watched work.
    explicit EventWatcher(const std::function<void(Event::IReadOnlyAsyncEventBus<rx::Unit>&)>& setup);
    EventWatcher(const EventWatcher&) = delete;
    EventWatcher& operator=(const EventWatcher&) = delete;
    ~EventWatcher() override { Dispose(); }

    rx::ReadOnlyReactiveProperty<StateEnum> StateProperty() const override;
    rx::Observable<rx::Unit> WatchAsObservable() const override;
    // Stops the running watch, if any, and returns a new watch; a locked watcher returns a
    // stream that completes at once.
    rx::Observable<rx::Unit> RewatchingAsObservable() override;
    const Event::IReadOnlySubjectProperty<rx::Unit>& Finished() const override {
        return core_->_finishProperty;
    }

    void Stop();
    void Pause();
    void Resume();
    void Lock() { core_->_lockProperty.SetValue(true); }
    void UnLock() { core_->_lockProperty.SetValue(false); }
    void Finish() { core_->Finish(); }
    // Ends the running watch, then the state property.
    void Dispose();

private:
    struct Core {
        Event::AsyncEventBus<rx::Unit> _bus;
        rx::ReactiveProperty<bool> _lockProperty{false};
        // Shared with the handle of the watch's subscriber, which ends the same subscription.
        std::shared_ptr<rx::Disposable> _watchDisposable;
        Event::SubjectProperty<rx::Unit> _finishProperty;
        rx::ReactiveProperty<StateEnum> _stateProperty{StateEnum::Stopping};

        bool Locked() const { return _lockProperty.Value(); }
        StateEnum State() const { return _stateProperty.Value(); }
        void EndWatch() {
            if (_watchDisposable) _watchDisposable->Dispose();
        }
        void Finish();
    };

    std::shared_ptr<Core> core_;
};

}  // namespace Dravo::Procedure::EventWatcher
