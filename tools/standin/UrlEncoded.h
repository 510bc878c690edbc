#pragma once

#include <string>

#include "tools/standin/RequestLog.h"

namespace qx::standin {

// The fields of an application/x-www-form-urlencoded body, in the order sent ('+' is a space,
// %XX a byte; a broken escape stays as written).
FormFields ParseUrlEncoded(const std::string& body);

}  // namespace qx::standin
