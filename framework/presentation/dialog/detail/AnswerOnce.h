#pragma once

#include "framework/presentation/dialog/detail/Required.h"
#include "framework/presentation/dialog/screens/YesNoEnum.h"
#include "platform/rx/disposables/CompositeDisposable.h"
#include "platform/rx/observers/Observer.h"
#include "platform/rx/operators/Merge.h"
#include "platform/rx/operators/Select.h"
#include "platform/ui/widgets/Button.h"

namespace Dravo::URP::DIalog::detail {

// OK as Yes, No as No: the first tap is pushed and the answer completed, so later taps reach
// nobody. The wiring ends with `owner`.
inline void AnswerOnce(ui::Button* ok, ui::Button* no, const rx::Observer<YesNoEnum>& answer,
                       rx::CompositeDisposable& owner) {
    auto yes = Required(ok, "OK button").OnClickAsObservable().Select([](const rx::Unit&) {
        return YesNoEnum::Yes;
    });
    auto nope =
        Required(no, "No button").OnClickAsObservable().Select([](const rx::Unit&) { return YesNoEnum::No; });
    yes.Merge(nope)
        .Subscribe([answer](const YesNoEnum& value) {
            answer.OnNext(value);
            answer.OnCompleted();
        })
        .AddTo(owner);
}

}  // namespace Dravo::URP::DIalog::detail
