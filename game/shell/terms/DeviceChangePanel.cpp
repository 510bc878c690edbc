/*
 * Subscribes, when the popup starts, to both input fields and to its empty button. Each edit runs
 * the shared take-over rule again and pushes opposite flags to the two button properties, while a
 * press of empty starts the blink timer. The subscriptions and the timer are tied to the panel.
 */
#include "game/shell/terms/DeviceChangePanel.h"

#include <cstdint>
#include <string>

#include "game/shell/terms/TakeoverPassword.h"
#include "platform/rx/observables/Timer.h"
#include "platform/rx/operators/Take.h"

namespace Selvora::Scripts::Ui {

bool DeviceChangePanel::isCodePasswordCompleted() const {
    return TakeoverPassword::IsCodePasswordCompleted(_inputCode.Get(), _inputPass.Get());
}

void DeviceChangePanel::UpdateButtons() {
    const bool completed = isCodePasswordCompleted();
    IsEnableEmpty.SetValueAndForceNotify(!completed);
    IsEnableEnter.SetValueAndForceNotify(completed);
}

void DeviceChangePanel::StartPopup() {
    PopupContentsBase::StartPopup();
    for (auto* input : {_inputCode.Get(), _inputPass.Get()})
        if (input != nullptr)
            input->OnValueChangedAsObservable().Subscribe([this](const std::string&) { UpdateButtons(); }).AddTo(*this);
    OnEmptyAsObservable().Subscribe([this](const rx::Unit&) { Blink(); }).AddTo(*this);
}

void DeviceChangePanel::Blink() {
    // An even number of switches: the label ends as it was, also when two blinks overlap.
    const engine::Handle<ui::RichText> label = _txtAttention;
    // For a label that starts enabled, four switches 0.1 s apart give off, on, off, on, about 0.4
    // s in all.
    rx::Interval(BlinkSeconds)
        .Take(BlinkCount)
        .Subscribe([label](std::int64_t) {
            if (auto* text = label.Get()) text->SetEnabled(!text->enabled());
        })
        .AddTo(*this);
}

}  // namespace Selvora::Scripts::Ui
