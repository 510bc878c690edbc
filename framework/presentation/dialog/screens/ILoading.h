#pragma once

#include "framework/presentation/dialog/IDialogFrame.h"
#include "platform/rx/subjects/ReactiveProperty.h"

namespace Dravo::URP::DIalog {

// The busy indicator: its spinner turns with Amount.
class ILoading : public virtual IDialogFrame {
public:
    // One full turn from 0 to 1; values above 1 leave the spinner where it is.
    virtual rx::ReactiveProperty<float>& Amount() = 0;
};

}  // namespace Dravo::URP::DIalog
