#pragma once

#include <functional>

namespace Dravo::Utilities::StopWatch {

// An action without arguments; may be empty.
using VoidDelegate = std::function<void()>;

}  // namespace Dravo::Utilities::StopWatch
