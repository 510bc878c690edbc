/*
 * Writes the log line of an API call: each outcome adds its part to a shared head of path and
 * attempts. Answers that arrived go to Log, unreadable ones and failures to LogWarning.
 */
#include "game/server/apis/detail/CallTrace.h"

#include "platform/engine/log/Debug.h"

namespace Selvora::VxModule::Network::Apis::detail {

namespace {
// The error is rethrown to get at its message. A null pointer, or a type not derived from
// std::exception, ends at the fixed text.
std::string What(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "unknown failure";
}
}  // namespace

std::string CallTrace::Head() const {
    return "Api: " + path_ + ", attempts " + std::to_string(attempts_);
}

void CallTrace::Answered() const { engine::Debug::Log(Head() + ", HTTP " + std::to_string(status_)); }

// A missing value prints as "-", an empty one as nothing.
void CallTrace::Read(const std::optional<std::string>& status, const std::optional<std::string>& code) const {
    engine::Debug::Log(Head() + ", HTTP " + std::to_string(status_) + ", status " + status.value_or("-") +
                       ", code " + code.value_or("-"));
}

void CallTrace::Unreadable(const std::exception_ptr& error) const {
    engine::Debug::LogWarning(Head() + ", HTTP " + std::to_string(status_) +
                              ", the answer could not be read: " + What(error));
}

// Leaves out status_, which stays 0 until Finished sets it.
void CallTrace::Failed(const std::exception_ptr& error) const {
    engine::Debug::LogWarning(Head() + ", failed: " + What(error));
}

}  // namespace Selvora::VxModule::Network::Apis::detail
