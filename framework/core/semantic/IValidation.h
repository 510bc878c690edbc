/*
 * A yes-or-no check on a value passed as a generic object.
 */
#pragma once

#include "platform/lang/Object.h"

namespace Dravo::Semantic {

class IValidation {
public:
    virtual ~IValidation() = default;
    virtual bool Valid(const lang::Object& value) const = 0;
};

}  // namespace Dravo::Semantic
