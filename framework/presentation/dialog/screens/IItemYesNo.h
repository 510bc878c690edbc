#pragma once

#include "framework/core/event/IReadOnlySubjectProperty.h"
#include "framework/presentation/dialog/screens/IConfirm.h"
#include "framework/presentation/dialog/screens/YesNoEnum.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"

namespace Dravo::URP::DIalog {

// The item-use question: the item's picture with the counts required and owned.
class IItemYesNo : public virtual IConfirm {
public:
    // Each null when the template has none.
    virtual ui::Image* Image() const = 0;
    virtual ui::RichText* ImageText() const = 0;
    virtual ui::RichText* TxtLabelRequired() const = 0;
    virtual ui::RichText* TxtRequiredNum() const = 0;
    virtual ui::RichText* TxtLabelPossessio() const = 0;
    virtual ui::RichText* TxtPossessionNum() const = 0;
    virtual ui::Button* NoButton() const = 0;
    // The first tap's answer, then completion.
    virtual const Event::IReadOnlySubjectProperty<YesNoEnum>& ClickSubject() const = 0;
};

}  // namespace Dravo::URP::DIalog
