#pragma once

#include "framework/presentation/dialog/frames/DialogFrameBase.h"
#include "framework/presentation/dialog/screens/IInput.h"

namespace Common::Ui::Dialog {

// The name input: OK closes the screen, then the window, after the screen has published the
// entered text. The No button is the caller's.
class InputFrame : public DialogFrameBase<Dravo::URP::DIalog::IInput> {
public:
    using DialogFrameBase::DialogFrameBase;

    ReactiveText Title{std::nullopt};
    ReactiveText Message{std::nullopt};
    ReactiveText OkButtonText{std::nullopt};
    ReactiveText NoButtonText{std::nullopt};

protected:
    void OpenAction(Dravo::URP::DIalog::IInput& frame) override;
};

}  // namespace Common::Ui::Dialog
