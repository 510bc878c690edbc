#pragma once

#include <functional>
#include <string>

#include "tools/standin/RequestLog.h"

namespace qx::standin {

struct Request {
    std::string path;  // below the base path
    FormFields form;
};

// What a route gives back. When `carriesUser` is set and the envelope says "Success", the server
// puts the player's profile with a fresh one-time token into the body's "User" (a "User" object
// already in the body keeps its other keys); no other answer carries a new token.
struct Answer {
    int httpStatus = 200;
    std::string body;
    bool carriesUser = false;
};

// The catch-all route: tests script the answer of any path that has no route of its own.
using Handler = std::function<Answer(const Request&)>;

}  // namespace qx::standin
