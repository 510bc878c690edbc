#pragma once

#include "framework/presentation/dialog/IDialogFrame.h"
#include "platform/rx/subjects/ReactiveProperty.h"

namespace Dravo::URP::DIalog {

// The progress bar of a download.
class IProgress : public virtual IDialogFrame {
public:
    // The bar's value from 0 to 1; values above 1 are ignored.
    virtual rx::ReactiveProperty<float>& Amount() = 0;
};

}  // namespace Dravo::URP::DIalog
