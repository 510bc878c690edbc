#pragma once

#include "framework/core/event/IExecuteSubjectProperty.h"
#include "framework/core/event/IReadOnlySubjectProperty.h"
#include "platform/rx/operators/Publish.h"
#include "platform/rx/operators/Take.h"
#include "platform/rx/subjects/Subject.h"

namespace Dravo::Event {

// A subject that only its owner pushes (Observer) and that others see read-only. No current
// value: a listener sees only what is pushed after it subscribed. Completing the observer, or
// pushing an error, ends it for every subscriber.
template <class TArgs>
class SubjectProperty : public IReadOnlySubjectProperty<TArgs>, public IExecuteSubjectProperty<TArgs> {
public:
    SubjectProperty() = default;
    SubjectProperty(const SubjectProperty&) = delete;
    SubjectProperty& operator=(const SubjectProperty&) = delete;

    rx::Observable<TArgs> AsObservable() const override { return subject_.AsObservable(); }
    rx::Observable<TArgs> TakeOnceAsObservable() const override { return subject_.AsObservable().Take(1); }
    rx::Observable<TArgs> ToHotAsObservable() const override { return subject_.AsObservable().Share(); }
    rx::Observer<TArgs> Observer() const override { return subject_.AsObserver(); }

private:
    rx::Subject<TArgs> subject_;
};

}  // namespace Dravo::Event
