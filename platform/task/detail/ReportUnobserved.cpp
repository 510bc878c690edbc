/*
 * Sends task errors that nobody observed to the engine's exception log.
 */
#include "platform/engine/log/Debug.h"
#include "platform/task/detail/TaskState.h"

namespace task::detail {

void ReportUnobserved(const std::exception_ptr& error) noexcept {
    engine::Debug::LogException(error, "Unobserved task error");
}

}  // namespace task::detail
