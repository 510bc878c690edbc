#pragma once

#include "framework/presentation/dialog/IDialogFrame.h"
#include "platform/ui/widgets/Button.h"

namespace Dravo::URP::DIalog {

// A dialog screen with an OK button.
class IConfirm : public virtual IDialogFrame {
public:
    // Null when the template has none.
    virtual ui::Button* OkButton() const = 0;
};

}  // namespace Dravo::URP::DIalog
