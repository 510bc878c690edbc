/*
 * Formats a counter into one debug log line; with Count at 3 the number printed is 3.
 */
#include "framework/core/procedure/command/Receiver.h"

#include <string>

#include "platform/engine/log/Debug.h"

namespace Dravo::Procedure::Command {

void Receiver::Display() const { engine::Debug::Log("Action!\t" + std::to_string(Count)); }

}  // namespace Dravo::Procedure::Command
