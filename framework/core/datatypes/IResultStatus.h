#pragma once

#include "platform/lang/Object.h"

namespace Dravo::Utilities {

// The status of some work and the object it belongs to.
class IResultStatus {
public:
    // Named here, where the interface needs it; ResultStatus::Status is the same type.
    enum class Status { None = 0, Processing = 1, Ok = 2, Failed = 3 };

    virtual ~IResultStatus() = default;
    virtual Status GetStatus() const = 0;
    virtual const lang::Object& Owner() const = 0;
};

}  // namespace Dravo::Utilities
