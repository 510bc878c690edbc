#pragma once

#include "framework/core/event/SubjectProperty.h"
#include "platform/rx/Unit.h"
#include "platform/rx/observables/Observable.h"

namespace Dravo::Hook {

// Process-wide notices of record saves and loads: the record persistence publishes a unit on
// SaveStart when a save begins and on SaveEnd when it ends, whatever the outcome (likewise for
// loads). Each property is made on first use.
class ActiveRecordHooker {
public:
    ActiveRecordHooker() = delete;

    static Event::SubjectProperty<rx::Unit>& SaveStart();
    static Event::SubjectProperty<rx::Unit>& SaveEnd();
    static Event::SubjectProperty<rx::Unit>& LoadStart();
    static Event::SubjectProperty<rx::Unit>& LoadEnd();

    // Built anew at each read: one unit each time both the start and the end have published
    // since the previous unit (a burst of starts before one end gives one unit), shared among
    // its listeners while it has any. Publications while nobody listens are lost.
    static rx::Observable<rx::Unit> SaveAllFinish();
    static rx::Observable<rx::Unit> LoadAllinish();
};

}  // namespace Dravo::Hook
