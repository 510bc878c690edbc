#pragma once

#include <exception>

#include "platform/engine/log/Debug.h"

namespace Dravo::Audio::detail {

// A play's failure, as the players report it: its message in the error log.
inline void LogFailure(const std::exception_ptr& error) { engine::Debug::LogException(error); }

}  // namespace Dravo::Audio::detail
