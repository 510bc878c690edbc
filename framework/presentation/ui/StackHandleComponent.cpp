/*
 * Builds the handle on first demand; the flag alone marks it as taken, so an empty name counts
 * too.
 */
#include "framework/presentation/ui/StackHandleComponent.h"

namespace Dravo::URP::Ui {

const StackHandle& StackHandleComponent::Handle() {
    if (!_isInitialized) {
        _handle = StackHandle(gameObject().name(), gameObject().GetInstanceID());
        _isInitialized = true;
    }
    return _handle;
}

}  // namespace Dravo::URP::Ui
