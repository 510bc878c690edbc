#include <string>

#include "platform/engine/log/Debug.h"
#include "platform/task/detail/TaskState.h"

namespace task::detail {

void ReportUnobserved(const std::exception_ptr& error) noexcept {
    try {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("Unobserved task error: ") + e.what());
        } catch (...) {
            engine::Debug::LogError("Unobserved task error of an unknown kind");
        }
    } catch (...) {
        // Logging failed (out of memory): nothing left to tell.
    }
}

}  // namespace task::detail
