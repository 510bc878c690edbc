#pragma once

#include "framework/presentation/dialog/frames/DialogFrameBase.h"
#include "framework/presentation/dialog/screens/IProgress.h"

namespace Common::Ui::Dialog {

// The content-download progress: the caller writes the screen's Amount and labels and closes the
// screen; the frame then closes the window.
class ProgressFrame : public DialogFrameBase<Dravo::URP::DIalog::IProgress> {
public:
    using DialogFrameBase::DialogFrameBase;

protected:
    void OpenAction(Dravo::URP::DIalog::IProgress& frame) override { CloseWindowOnClosed(frame); }
};

}  // namespace Common::Ui::Dialog
