#pragma once

#include <exception>

#include "platform/engine/log/Debug.h"

namespace Dravo::Audio::detail {

// A play's failure, as the players report it: its message in the error log.
inline void LogFailure(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
    } catch (...) {
        engine::Debug::LogError("unknown failure");
    }
}

}  // namespace Dravo::Audio::detail
