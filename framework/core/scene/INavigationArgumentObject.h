#pragma once

#include "platform/lang/Object.h"

namespace Dravo::Procedure::Scene {

// The object that travels with a move.
class INavigationArgumentObject {
public:
    virtual ~INavigationArgumentObject() = default;

    virtual lang::Object Argument() const = 0;
    // Stores the object, makes it the latest argument and announces the navigation argument.
    virtual void SetArgument(lang::Object argument) = 0;
};

}  // namespace Dravo::Procedure::Scene
