/*
 * Orders hooks by loading order, comparing instead of subtracting so extreme values cannot
 * overflow.
 */
#include "framework/core/hook/Hooker.h"

namespace Dravo::Hook {

int Hooker::CompareTo(const Hooker* other) const {
    if (other == this) return 0;
    if (other == nullptr) return 1;
    return loadingOrder_ < other->loadingOrder_ ? -1 : (loadingOrder_ > other->loadingOrder_ ? 1 : 0);
}

}  // namespace Dravo::Hook
