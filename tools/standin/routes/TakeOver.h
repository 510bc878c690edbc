#pragma once

#include <string>

#include "tools/standin/RequestLog.h"

namespace qx::standin::rules {

// A take-over asked for by a device that has no account of its own (no id, no uid, no token):
// the new device the code is meant for. Its form still carries the identity fields, so the
// token check lets it through, as it does every other take-over only with a valid token.
bool IsTakeOverWithoutAccount(const std::string& path, const FormFields& form);

}  // namespace qx::standin::rules
