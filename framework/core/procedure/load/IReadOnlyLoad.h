/*
 * The listening side of loading: holders can follow begin and progress but cannot start or stop a
 * load.
 */
#pragma once

#include "platform/rx/Unit.h"
#include "platform/rx/observables/Observable.h"

namespace Dravo::Procedure::Load {

class IReadOnlyLoad {
public:
    virtual ~IReadOnlyLoad() = default;
    virtual rx::Observable<float> OnLoadingAsObservable() const = 0;
    virtual rx::Observable<rx::Unit> OnBeginLoadAsObservable() const = 0;
};

}  // namespace Dravo::Procedure::Load
