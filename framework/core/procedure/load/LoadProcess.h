#pragma once

#include "framework/core/procedure/load/ILoad.h"
#include "framework/core/procedure/load/ILoadRoutine.h"
#include "framework/core/procedure/load/IReadOnlyLoad.h"
#include "platform/rx/Unit.h"
#include "platform/rx/disposables/Disposable.h"
#include "platform/rx/subjects/Subject.h"

namespace Dravo::Procedure::Load {

// Runs one load routine at a time on the frame loop, with begin, progress and end notices. The
// notices are hot and do not replay. Starting another load ends the running one without its end
// notice, as StopLoading does.
class LoadProcess : public ILoad, public IReadOnlyLoad {
public:
    LoadProcess() = default;
    LoadProcess(const LoadProcess&) = delete;
    LoadProcess& operator=(const LoadProcess&) = delete;

    // Begin notice, then the routine's first step at once and one step per frame after it; the
    // end notice when a step says it is done.
    void StartLoading(ILoadRoutine& routine) override;
    void StopLoading() override;

    rx::Observable<rx::Unit> OnBeginLoadAsObservable() const override {
        return _beginLoadSubject.AsObservable();
    }
    rx::Observable<float> OnLoadingAsObservable() const override { return _loadingSubject.AsObservable(); }
    rx::Observable<rx::Unit> OnEndAsObservable() const { return _endSubject.AsObservable(); }

private:
    rx::Subject<rx::Unit> _beginLoadSubject;
    rx::Subject<float> _loadingSubject;
    rx::Subject<rx::Unit> _endSubject;
    rx::Disposable _loadingProcessDisposable;
};

}  // namespace Dravo::Procedure::Load
