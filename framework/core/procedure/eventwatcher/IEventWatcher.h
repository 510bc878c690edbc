#pragma once

#include "framework/core/event/IReadOnlySubjectProperty.h"
#include "framework/core/procedure/eventwatcher/StateEnum.h"
#include "platform/rx/Unit.h"
#include "platform/rx/observables/Observable.h"
#include "platform/rx/subjects/ReadOnlyReactiveProperty.h"

namespace Dravo::Procedure::EventWatcher {

// What the users of a watch see of it.
class IEventWatcher {
public:
    virtual ~IEventWatcher() = default;
    // A new read-only view per call.
    virtual rx::ReadOnlyReactiveProperty<StateEnum> StateProperty() const = 0;
    virtual rx::Observable<rx::Unit> WatchAsObservable() const = 0;
    virtual rx::Observable<rx::Unit> RewatchingAsObservable() = 0;
    virtual const Event::IReadOnlySubjectProperty<rx::Unit>& Finished() const = 0;
};

}  // namespace Dravo::Procedure::EventWatcher
