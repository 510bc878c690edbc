/*
 * Keeps one process-wide instance, which a reset overwrites in place, so references stay valid.
 */
#include "platform/stats/Analytics.h"

namespace stats {

Analytics& Analytics::Instance() {
    static Analytics instance;
    return instance;
}

void Analytics::Reset() { Instance() = Analytics(); }

}  // namespace stats
