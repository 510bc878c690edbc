#pragma once

#include <functional>
#include <map>
#include <string>

#include "tools/standin/Answer.h"
#include "tools/standin/World.h"

namespace qx::standin {

// A world rule: reads the request, changes the world, writes the answer (with Boost.JSON's
// writer, never by hand). Runs under the server's lock, after the token was accepted.
using Route = std::function<Answer(World&, const Request&)>;

// The paths the server answers itself, below the base path. Each call group adds its rules here.
const std::map<std::string, Route>& KnownRoutes();

}  // namespace qx::standin
