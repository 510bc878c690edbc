#pragma once

#include "platform/rx/subjects/ReactiveProperty.h"

namespace Selvora::Scripts::Utility {

// The flag between the tutorial and the puzzle battle: the tutorial holds it true while it points
// at the puzzle's pieces; the battle starts once it has stayed false for a second.
class NuvelaEvent {
public:
    NuvelaEvent() = delete;

    // False at first use; lives as long as the process.
    static rx::ReactiveProperty<bool>& WaitEvent();
};

}  // namespace Selvora::Scripts::Utility
