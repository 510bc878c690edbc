/*
 * Forwards to ActiveRecordHooker and keeps no state of its own, so both classes speak of the same
 * notices.
 */
#pragma once

#include "framework/core/event/IReadOnlySubjectProperty.h"
#include "framework/core/hook/ActiveRecordHooker.h"

namespace Dravo::Hook {

// The read-only face of ActiveRecordHooker, for code that only listens.
class ActiveRecordEventHooker {
public:
    ActiveRecordEventHooker() = delete;

    static const Event::IReadOnlySubjectProperty<rx::Unit>& SaveStart() {
        return ActiveRecordHooker::SaveStart();
    }
    static const Event::IReadOnlySubjectProperty<rx::Unit>& LoadStart() {
        return ActiveRecordHooker::LoadStart();
    }
    // Each call builds a separate stream; listeners share one only if they subscribe to the same
    // returned object.
    static rx::Observable<rx::Unit> SaveAllFinish() { return ActiveRecordHooker::SaveAllFinish(); }
    static rx::Observable<rx::Unit> LoadAllFinish() { return ActiveRecordHooker::LoadAllinish(); }
};

}  // namespace Dravo::Hook
