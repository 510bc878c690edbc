/*
 * One log message with its severity, Info unless set.
 */
#pragma once

#include <string>

#include "platform/engine/log/LogType.h"

namespace engine {

struct LogEntry {
    LogType Type = LogType::Info;
    std::string Text;
};

}  // namespace engine
