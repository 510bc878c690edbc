#pragma once

#include "framework/presentation/dialog/frames/DialogFrameBase.h"
#include "framework/presentation/dialog/screens/IConfirm.h"

namespace Common::Ui::Dialog {

// A short notice: OK closes it, and three seconds after opening it presses its own OK button,
// so every listener of that button runs as on a tap.
class NoticeFrame : public DialogFrameBase<Dravo::URP::DIalog::IConfirm> {
public:
    static constexpr double AutoPressSeconds = 3.0;

    using DialogFrameBase::DialogFrameBase;

    ReactiveText Message{std::nullopt};

protected:
    void OpenAction(Dravo::URP::DIalog::IConfirm& frame) override;
};

}  // namespace Common::Ui::Dialog
