#pragma once

#include "platform/rx/observables/FromCoroutine.h"
#include "platform/rx/subjects/Subject.h"

namespace Dravo::Procedure::Load {

// A frame-stepped load. It reports its progress on the stream it is handed, which is the one
// the process's OnLoadingAsObservable shows.
class ILoadRoutine {
public:
    virtual ~ILoadRoutine() = default;
    virtual rx::CoroutineStep Process(rx::Subject<float>& loadingPercentObservable) = 0;
};

}  // namespace Dravo::Procedure::Load
