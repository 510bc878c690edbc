#pragma once

#include "framework/presentation/dialog/frames/DialogFrameBase.h"
#include "framework/presentation/dialog/screens/ILoading.h"

namespace Common::Ui::Dialog {

// The busy indicator of server calls and purchases: while open its Amount grows by 0.02 a frame
// and starts again at 0 once past 1. The caller closes the screen when its work is done; the
// frame then closes the window.
class LoadingFrame : public DialogFrameBase<Dravo::URP::DIalog::ILoading> {
public:
    static constexpr float Step = 0.02f;

    using DialogFrameBase::DialogFrameBase;

protected:
    void OpenAction(Dravo::URP::DIalog::ILoading& frame) override;
};

}  // namespace Common::Ui::Dialog
