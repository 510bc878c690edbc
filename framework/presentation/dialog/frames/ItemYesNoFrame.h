#pragma once

#include "framework/presentation/dialog/frames/DialogFrameBase.h"
#include "framework/presentation/dialog/screens/IItemYesNo.h"

namespace Common::Ui::Dialog {

// The item-use question. The answer reaches the caller through the delivered ClickSubject;
// either button closes the screen, then the window.
class ItemYesNoFrame : public DialogFrameBase<Dravo::URP::DIalog::IItemYesNo> {
public:
    // The sprite atlas the item pictures come from.
    static constexpr const char* ItemsAtlas = "Sprites/Items";

    using DialogFrameBase::DialogFrameBase;

    ReactiveText Title{std::nullopt};
    ReactiveText Message{std::nullopt};
    // The item's sprite name in the atlas; absent looks up the empty name.
    ReactiveText ImageIconName{std::nullopt};
    ReactiveText ImageText{std::nullopt};
    ReactiveText LabelRequired{std::nullopt};
    ReactiveText TextRequiredNum{std::nullopt};
    ReactiveText LabelPossessio{std::nullopt};
    ReactiveText TextPossessionNum{std::nullopt};
    ReactiveText OkButtonText{std::nullopt};
    ReactiveText NoButtonText{std::nullopt};

protected:
    void OpenAction(Dravo::URP::DIalog::IItemYesNo& frame) override;
};

}  // namespace Common::Ui::Dialog
