#pragma once

#include "framework/presentation/dialog/frames/DialogFrameBase.h"
#include "framework/presentation/dialog/screens/IYesNo.h"
#include "platform/rx/subjects/AsyncSubject.h"

namespace Common::Ui::Dialog {

// A question. The first answer is kept and delivered on Result, once, after the screen has
// closed (and to late subscribers too); either button closes the screen, then the window.
class YesNoFrame : public DialogFrameBase<Dravo::URP::DIalog::IYesNo> {
public:
    using DialogFrameBase::DialogFrameBase;

    ReactiveText Title{std::nullopt};
    ReactiveText Message{std::nullopt};
    // An extra line; its label is hidden while the text is absent or empty.
    ReactiveText Precautions{std::nullopt};
    ReactiveText OkButtonText{std::nullopt};
    ReactiveText NoButtonText{std::nullopt};
    rx::AsyncSubject<Dravo::URP::DIalog::YesNoEnum> Result;

protected:
    void OpenAction(Dravo::URP::DIalog::IYesNo& frame) override;
};

}  // namespace Common::Ui::Dialog
