/*
 * The flag is a function-local static, so all callers share one property.
 */
#include "game/data/utility/NuvelaEvent.h"

namespace Selvora::Scripts::Utility {

rx::ReactiveProperty<bool>& NuvelaEvent::WaitEvent() {
    static rx::ReactiveProperty<bool> waitEvent(false);
    return waitEvent;
}

}  // namespace Selvora::Scripts::Utility
