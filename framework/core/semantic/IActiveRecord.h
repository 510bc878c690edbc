/*
 * Contract of a record that saves and loads through streams, which signal with a unit and carry no
 * data.
 */
#pragma once

#include "platform/rx/Unit.h"
#include "platform/rx/observables/Observable.h"

namespace Dravo::Semantic {

template <class T>
class IActiveRecord {
public:
    virtual ~IActiveRecord() = default;
    virtual rx::Observable<rx::Unit> SaveAsObservable() = 0;
    virtual rx::Observable<rx::Unit> LoadAsObservable() = 0;
};

}  // namespace Dravo::Semantic
