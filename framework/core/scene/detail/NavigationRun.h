#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "framework/core/scene/NavigationProperties.h"
#include "framework/core/sequence/Sequence.h"
#include "platform/rx/Unit.h"
#include "platform/rx/disposables/CompositeDisposable.h"
#include "platform/rx/disposables/Disposable.h"

namespace Dravo::Procedure::Scene::detail {

// One navigation under way: its chaining sequence (before: the scene-loading sequence, after: the
// initialise sequence) and everything it registered on the shared sequences for its duration.
//
// The registrations end once, however the navigation ends: when the chain completes (before the
// navigation event goes out, so a listener that starts the next navigation at once does not run
// this one's loads and unloads again), when it fails (so no later navigation repeats them) and
// when the owner disposes the run. The chain itself stays until the owner drops the finished run,
// so nothing frees it while its own notices are being delivered.
class NavigationRun final : public rx::detail::DisposableNode,
                            public std::enable_shared_from_this<NavigationRun> {
public:
    using Argument = NavigationProperties::Argument;
    using Chain = Procedure::Sequence<rx::Unit, rx::Unit>;

    explicit NavigationRun(NavigationProperties& properties);
    NavigationRun(const NavigationRun&) = delete;
    NavigationRun& operator=(const NavigationRun&) = delete;

    // Kept until the navigation ends.
    void Add(rx::Disposable registration);
    // Chain before phase: run the scene-loading sequence with `state` as start and end value.
    void LoadWith(const Argument& state);
    // Chain after phase: run the initialise sequence the same way.
    void InitializeWith(const Argument& state);

    // Forwards the four notices and runs the chain. When it completes: `onComplete` first (the
    // navigator clears its flag), then the registrations end, then what `navigated` gives goes out
    // on the navigation event. When the run ends in any way, `onEnd` runs once; a failure is logged here,
    // once, as `description` followed by the error's message.
    void Start(std::string description, std::function<void()> onComplete, std::function<Argument()> navigated,
               std::function<void()> onEnd);

    // Removes the registrations; idempotent.
    void End();

    void Dispose() override;
    // True once the run has finished or been disposed: the owner may drop it then.
    bool IsDisposed() const override { return finished_; }

private:
    rx::Disposable Forward(const Event::IReadOnlySubjectProperty<Argument>& from,
                           NavigationProperties::ArgumentProperty& to);
    void Finish(std::exception_ptr error);

    NavigationProperties& properties_;
    Chain chain_;
    rx::CompositeDisposable registrations_;
    rx::Disposable execution_;
    std::string description_;
    std::function<void()> onEnd_;
    bool finished_ = false;
};

}  // namespace Dravo::Procedure::Scene::detail
