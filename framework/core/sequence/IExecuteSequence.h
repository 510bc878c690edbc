#pragma once

#include <functional>

#include "platform/rx/Unit.h"
#include "platform/rx/observables/Observable.h"

namespace Dravo::Procedure {

// The owner's face of a sequence: each subscription to the returned stream is one run.
template <class TStart, class TEnd>
class IExecuteSequence {
public:
    using EndFunc = std::function<TEnd(const TStart&)>;

    virtual ~IExecuteSequence() = default;
    virtual rx::Observable<rx::Unit> ExecuteAsObservable(TStart start, EndFunc func) = 0;
};

}  // namespace Dravo::Procedure
