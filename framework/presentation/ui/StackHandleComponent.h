#pragma once

#include "framework/presentation/ui/StackHandle.h"
#include "platform/engine/objects/Component.h"

namespace Dravo::URP::Ui {

// Produces the handle of the object it sits on.
class StackHandleComponent : public engine::Component {
public:
    static constexpr bool DisallowMultiple = true;

    // Taken from the object's name and instance id on the first read and kept: a later rename
    // does not change it.
    const StackHandle& Handle();

private:
    bool _isInitialized = false;
    StackHandle _handle;
};

}  // namespace Dravo::URP::Ui
