#pragma once

#include "framework/presentation/dialog/frames/DialogFrameBase.h"
#include "framework/presentation/dialog/screens/IEnlarge.h"
#include "platform/rx/subjects/ReactiveProperty.h"

namespace Common::Ui::Dialog {

// An enlarged still: raised above every other guard when its window is modal; OK closes the
// screen, then the window. The caller fills the picture and wires the sound button.
class EnlargeFrame : public DialogFrameBase<IEnlarge> {
public:
    static constexpr int GuardSortingOrder = 999;

    using DialogFrameBase::DialogFrameBase;

    ReactiveText Title{std::nullopt};
    ReactiveText Message{std::nullopt};
    ReactiveText ButtonText{std::nullopt};
    rx::ReactiveProperty<bool> TitleActive{false};

protected:
    void OpenAction(IEnlarge& frame) override;
};

}  // namespace Common::Ui::Dialog
