/*
 * The states of a watch, with their numeric values fixed explicitly.
 */
#pragma once

namespace Dravo::Procedure::EventWatcher {

enum class StateEnum { Watching = 0, Stopping = 1, Pausing = 2, Finished = 3 };

}  // namespace Dravo::Procedure::EventWatcher
