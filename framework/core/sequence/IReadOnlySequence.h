#pragma once

#include <exception>

#include "framework/core/event/IReadOnlyAsyncEventBus.h"
#include "framework/core/event/IReadOnlySubjectProperty.h"

namespace Dravo::Procedure {

// What the code taking part in a sequence sees: the three phases to register receivers on and
// the notices to listen to.
template <class TStart, class TEnd>
class IReadOnlySequence {
public:
    virtual ~IReadOnlySequence() = default;
    virtual Event::IReadOnlyAsyncEventBus<TStart>& Before() = 0;
    virtual Event::IReadOnlyAsyncEventBus<TStart>& Do() = 0;
    virtual Event::IReadOnlyAsyncEventBus<TEnd>& After() = 0;
    virtual const Event::IReadOnlySubjectProperty<TEnd>& Complete() const = 0;
    virtual const Event::IReadOnlySubjectProperty<TStart>& DoBefore() const = 0;
    virtual const Event::IReadOnlySubjectProperty<TEnd>& DoAfter() const = 0;
    virtual const Event::IReadOnlySubjectProperty<std::exception_ptr>& OnError() const = 0;
    // Null after a successful run, the error after a failed one.
    virtual const Event::IReadOnlySubjectProperty<std::exception_ptr>& Finaly() const = 0;
};

}  // namespace Dravo::Procedure
