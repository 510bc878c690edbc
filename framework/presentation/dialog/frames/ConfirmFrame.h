#pragma once

#include "framework/presentation/dialog/frames/DialogFrameBase.h"
#include "framework/presentation/dialog/screens/IConfirm.h"

namespace Common::Ui::Dialog {

// A confirmation: OK closes the screen, then the window. Its title and body labels are optional.
class ConfirmFrame : public DialogFrameBase<Dravo::URP::DIalog::IConfirm> {
public:
    using DialogFrameBase::DialogFrameBase;

    ReactiveText Title{std::nullopt};
    ReactiveText Message{std::nullopt};
    ReactiveText ButtonText{std::nullopt};

protected:
    void OpenAction(Dravo::URP::DIalog::IConfirm& frame) override;
};

}  // namespace Common::Ui::Dialog
