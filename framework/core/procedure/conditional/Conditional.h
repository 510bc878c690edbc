#pragma once

#include <functional>
#include <vector>

#include "platform/rx/disposables/Disposable.h"
#include "platform/rx/observables/Observable.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/rx/subjects/ReadOnlyReactiveProperty.h"

namespace Dravo::Procedure::Conditional {

// A boolean condition, false at first, set once or fed by streams.
//
// Only one feed runs at a time: a new When... ends the previous feed before starting its own, so
// that two feeds never write the condition by turns.
class Conditional {
public:
    Conditional() = default;
    // The condition is false when `setup` gets the new conditional.
    explicit Conditional(const std::function<void(Conditional&)>& setup);
    Conditional(const Conditional&) = delete;
    Conditional& operator=(const Conditional&) = delete;
    ~Conditional() { Dispose(); }

    // The function's value, once, now.
    void WhenBool(const std::function<bool()>& function);
    // The function of the latest value of every stream (in stream order), from the moment each
    // stream has given one, then on every new value of any of them.
    void WhenCustom(std::vector<rx::Observable<bool>> streams,
                    std::function<bool(const std::vector<bool>&)> function);
    void WhenEverythingIsTrue(std::vector<rx::Observable<bool>> streams);
    void WhenEverythingIsFalse(std::vector<rx::Observable<bool>> streams);

    // The current value on subscription, then each change.
    rx::ReadOnlyReactiveProperty<bool> AsObservable() const { return _condition; }
    bool State() const { return _condition.Value(); }

    // Ends the feed, then the condition (its subscribers complete).
    void Dispose();

private:
    rx::ReactiveProperty<bool> _condition{false};
    rx::Disposable _disposable;
};

}  // namespace Dravo::Procedure::Conditional
