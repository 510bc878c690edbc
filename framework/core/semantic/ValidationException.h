/*
 * An exception type with one fixed message and no data of its own.
 */
#pragma once

#include "platform/lang/Exceptions.h"

namespace Dravo::Semantic {

class ValidationException : public lang::Exception {
public:
    ValidationException() : lang::Exception("Exception of type 'ValidationException' was thrown.") {}
};

}  // namespace Dravo::Semantic
