/*
 * Carries one navigation from its loading phase to its navigation event. LoadWith and
 * InitializeWith hang the shared sequences on a private chain and must come before Start, which
 * runs that chain at once. Start also links the sequences' notices to the navigation properties
 * for the length of the run. Completion, failure and disposal all pass through End, which cuts
 * those links.
 */
#include "framework/core/scene/detail/NavigationRun.h"

#include <utility>

#include "platform/engine/log/Debug.h"

namespace Dravo::Procedure::Scene::detail {

NavigationRun::NavigationRun(NavigationProperties& properties) : properties_(properties) {}

void NavigationRun::Add(rx::Disposable registration) { registrations_.Add(std::move(registration)); }

void NavigationRun::LoadWith(const Argument& state) {
    // The receiver holds its own copy of the state and hands it back as the sequence's end value,
    // so the before and after notices carry the same argument.
    registrations_.Add(chain_.Before().Recieve([&properties = properties_, state](const rx::Unit&) {
        return properties.SceneLoadingSequence.ExecuteAsObservable(
            state, [state](const Argument&) { return state; });
    }));
}

void NavigationRun::InitializeWith(const Argument& state) {
    registrations_.Add(chain_.After().Recieve([&properties = properties_, state](const rx::Unit&) {
        return properties.InitializeSequence.ExecuteAsObservable(state,
                                                                 [state](const Argument&) { return state; });
    }));
}

rx::Disposable NavigationRun::Forward(const Event::IReadOnlySubjectProperty<Argument>& from,
                                      NavigationProperties::ArgumentProperty& to) {
    return from.AsObservable().Subscribe(
        [observer = to.Observer()](const Argument& a) { observer.OnNext(a); });
}

void NavigationRun::Start(std::string description, std::function<void()> onComplete,
                          std::function<Argument()> navigated, std::function<void()> onEnd) {
    description_ = std::move(description);
    onEnd_ = std::move(onEnd);
    auto& p = properties_;
    // The flag goes down before the after notice goes out, so its observers see the loading done.
    registrations_.Add(p.SceneLoadingSequence.DoBefore().AsObservable().Subscribe(
        [&p](const Argument&) { p.Loading = true; }));
    registrations_.Add(p.SceneLoadingSequence.DoAfter().AsObservable().Subscribe(
        [&p](const Argument&) { p.Loading = false; }));
    registrations_.Add(Forward(p.SceneLoadingSequence.DoBefore(), p.LoadBeforeProperty));
    registrations_.Add(Forward(p.SceneLoadingSequence.DoAfter(), p.LoadAfterProperty));
    registrations_.Add(Forward(p.InitializeSequence.DoBefore(), p.MovedBeforeProperty));
    registrations_.Add(Forward(p.InitializeSequence.DoAfter(), p.MovedAfterProperty));

    // The chain is a member of the run, so a strong pointer in its subscriptions would make the
    // run keep itself alive.
    const std::weak_ptr<NavigationRun> weak = weak_from_this();
    registrations_.Add(chain_.Complete().AsObservable().Subscribe(
        [weak, onComplete = std::move(onComplete), navigated = std::move(navigated)](const rx::Unit&) {
            const auto self = weak.lock();
            if (!self) return;
            if (onComplete) onComplete();
            // Called here, ahead of the event, and again from Finish; the second call finds
            // nothing left to remove.
            self->End();
            self->properties_.NavigatedProperty.Observer().OnNext(navigated());
        }));

    // The run may end inside Subscribe when nothing on the way waits.
    auto execution = chain_.ExecuteAsObservable(rx::Unit{}, [](const rx::Unit&) { return rx::Unit{}; })
                         .Subscribe([](const rx::Unit&) {},
                                    [weak](std::exception_ptr error) {
                                        if (const auto self = weak.lock()) self->Finish(std::move(error));
                                    },
                                    [weak] {
                                        if (const auto self = weak.lock()) self->Finish(nullptr);
                                    });
    // A run that finished or was disposed inside Subscribe had no execution_ to release yet, so
    // the subscription is dropped here instead of being stored.
    if (finished_)
        execution.Dispose();
    else
        execution_ = std::move(execution);
}

void NavigationRun::End() {
    registrations_.Clear();
    // Covers a run cut short between the two loading notices, where the after notice would not
    // lower the flag.
    properties_.Loading = false;
}

void NavigationRun::Finish(std::exception_ptr error) {
    // Also stops a late error or completion after Dispose, which sets the flag itself.
    if (finished_) return;
    End();
    if (error) engine::Debug::LogException(error, description_ + " failed");
    // Moved to a local first, so that onEnd may dispose this run, which clears onEnd_, without
    // destroying the function being executed.
    auto onEnd = std::move(onEnd_);
    finished_ = true;
    if (onEnd) onEnd();
}

void NavigationRun::Dispose() {
    // Set before the teardown, so a Finish reached from it returns at once: a disposed run logs
    // nothing and drops onEnd uncalled.
    finished_ = true;
    onEnd_ = nullptr;
    End();
    execution_.Dispose();
}

}  // namespace Dravo::Procedure::Scene::detail
