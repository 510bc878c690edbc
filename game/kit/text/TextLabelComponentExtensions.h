#pragma once

#include <string>

#include "platform/rx/observables/Observable.h"
#include "platform/ui/widgets/InputField.h"

namespace Selvora::Scripts::Utility {

struct TextLabelComponentExtensions {
    TextLabelComponentExtensions() = delete;

    // The field's current text at once, then its text at every change, until the subscriber
    // lets go.
    static rx::Observable<std::string> OnValueChangedAsObservable(ui::InputField& field) {
        return field.OnValueChangedAsObservable();
    }
};

}  // namespace Selvora::Scripts::Utility
