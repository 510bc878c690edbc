#pragma once

#include <string>

#include "platform/lang/Exceptions.h"

namespace settings {

// The store could not be opened, read or written: a missing folder, a file that is not a
// settings store, a damaged page, a failed commit. The message names the file and the cause,
// never a key's value.
class StoreException : public lang::Exception {
public:
    explicit StoreException(const std::string& message) : lang::Exception(message) {}
};

}  // namespace settings
