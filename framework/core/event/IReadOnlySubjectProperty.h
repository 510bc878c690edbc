#pragma once

#include "platform/rx/observables/Observable.h"

namespace Dravo::Event {

// What everybody but the owner sees of a SubjectProperty.
template <class TArgs>
class IReadOnlySubjectProperty {
public:
    virtual ~IReadOnlySubjectProperty() = default;
    // Hot, no replay, no initial value.
    virtual rx::Observable<TArgs> AsObservable() const = 0;
    // The first value pushed after subscribing, then completion.
    virtual rx::Observable<TArgs> TakeOnceAsObservable() const = 0;
    // A new shared view per call: one connection to the subject for all its subscribers at a time.
    virtual rx::Observable<TArgs> ToHotAsObservable() const = 0;
};

}  // namespace Dravo::Event
