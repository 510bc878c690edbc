/*
 * Holds the four save and load notices as function-local statics, so a caller in another static's
 * initializer still finds them constructed, and derives the two finish streams from them by
 * pairing starts with ends.
 */
#include "framework/core/hook/ActiveRecordHooker.h"

#include "platform/rx/operators/Publish.h"
#include "platform/rx/operators/ZipLatest.h"

namespace Dravo::Hook {

namespace {

rx::Observable<rx::Unit> BothSince(const Event::SubjectProperty<rx::Unit>& start,
                                   const Event::SubjectProperty<rx::Unit>& end) {
    // The pairing looks at which sides have published, not in which order: an end followed by a
    // start completes a pair too. Share keeps one subscription to the pair for all listeners of
    // the returned stream.
    return start.AsObservable()
        .ZipLatest(end.AsObservable(), [](const rx::Unit&, const rx::Unit&) { return rx::Unit{}; })
        .Share();
}

}  // namespace

Event::SubjectProperty<rx::Unit>& ActiveRecordHooker::SaveStart() {
    static Event::SubjectProperty<rx::Unit> property;
    return property;
}
Event::SubjectProperty<rx::Unit>& ActiveRecordHooker::SaveEnd() {
    static Event::SubjectProperty<rx::Unit> property;
    return property;
}
Event::SubjectProperty<rx::Unit>& ActiveRecordHooker::LoadStart() {
    static Event::SubjectProperty<rx::Unit> property;
    return property;
}
Event::SubjectProperty<rx::Unit>& ActiveRecordHooker::LoadEnd() {
    static Event::SubjectProperty<rx::Unit> property;
    return property;
}

rx::Observable<rx::Unit> ActiveRecordHooker::SaveAllFinish() { return BothSince(SaveStart(), SaveEnd()); }
rx::Observable<rx::Unit> ActiveRecordHooker::LoadAllinish() { return BothSince(LoadStart(), LoadEnd()); }

}  // namespace Dravo::Hook
