/*
 * Runs a routine as a subscription, so disposing that subscription is what stops it.
 */
#include "framework/core/procedure/load/LoadProcess.h"

#include "platform/rx/observables/FromCoroutine.h"

namespace Dravo::Procedure::Load {

void LoadProcess::StartLoading(ILoadRoutine& routine) {
    // The old load must end before the begin notice, or its progress could mix with the new load's
    // on the shared subject.
    _loadingProcessDisposable.Dispose();
    _beginLoadSubject.OnNext(rx::Unit{});
    rx::CoroutineStep step = routine.Process(_loadingSubject);
    _loadingProcessDisposable = rx::FromCoroutine([step] { return step; }).Subscribe([this](rx::Unit) {
        _endSubject.OnNext(rx::Unit{});
    });
}

void LoadProcess::StopLoading() { _loadingProcessDisposable.Dispose(); }

}  // namespace Dravo::Procedure::Load
