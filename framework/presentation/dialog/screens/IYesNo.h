#pragma once

#include "framework/core/event/IReadOnlySubjectProperty.h"
#include "framework/presentation/dialog/screens/IConfirm.h"
#include "framework/presentation/dialog/screens/YesNoEnum.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"

namespace Dravo::URP::DIalog {

// A question answered with OK (Yes) or No.
class IYesNo : public virtual IConfirm {
public:
    // Null when the template has none.
    virtual ui::Button* NoButton() const = 0;
    virtual ui::RichText* Precautions() const = 0;
    // The first tap's answer, then completion; later taps reach nobody.
    virtual const Event::IReadOnlySubjectProperty<YesNoEnum>& ClickSubject() const = 0;
};

}  // namespace Dravo::URP::DIalog
