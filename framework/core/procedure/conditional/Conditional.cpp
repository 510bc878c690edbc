/*
 * Keeps a boolean in a reactive property and sets it either once from a function or repeatedly
 * from combined streams. The all-true and all-false forms only supply a predicate to WhenCustom,
 * which holds the single subscription.
 */
#include "framework/core/procedure/conditional/Conditional.h"

#include <algorithm>
#include <utility>

#include "platform/rx/operators/CombineLatest.h"
#include "platform/rx/operators/Select.h"

namespace Dravo::Procedure::Conditional {

Conditional::Conditional(const std::function<void(Conditional&)>& setup) {
    _condition.SetValue(false);
    if (setup) setup(*this);
}

void Conditional::WhenBool(const std::function<bool()>& function) { _condition.SetValue(function()); }

void Conditional::WhenCustom(std::vector<rx::Observable<bool>> streams,
                             std::function<bool(const std::vector<bool>&)> function) {
    // Ended before the new Subscribe, which may deliver a value at once that the old feed could
    // overwrite.
    _disposable.Dispose();
    _disposable = rx::CombineLatest(std::move(streams))
                      .Select([function = std::move(function)](const std::vector<bool>& values) {
                          return function(values);
                      })
                      .Subscribe([this](bool value) { _condition.SetValue(value); });
}

void Conditional::WhenEverythingIsTrue(std::vector<rx::Observable<bool>> streams) {
    WhenCustom(std::move(streams), [](const std::vector<bool>& values) {
        return std::all_of(values.begin(), values.end(), [](bool v) { return v; });
    });
}

void Conditional::WhenEverythingIsFalse(std::vector<rx::Observable<bool>> streams) {
    WhenCustom(std::move(streams), [](const std::vector<bool>& values) {
        // Not the opposite of the all-true form: for true and false both give false, and only
        // false and false gives true here.
        return std::none_of(values.begin(), values.end(), [](bool v) { return v; });
    });
}

void Conditional::Dispose() {
    // The feed goes first because its callback writes _condition through a plain this pointer.
    _disposable.Dispose();
    _condition.Dispose();
}

}  // namespace Dravo::Procedure::Conditional
