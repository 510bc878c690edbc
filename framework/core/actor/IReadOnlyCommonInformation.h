/*
 * Gives read access to an actor's name and category without exposing any setter.
 */
#pragma once

#include <string>

namespace Dravo::Actor {

class IReadOnlyCommonInformation {
public:
    virtual ~IReadOnlyCommonInformation() = default;
    virtual const std::string& Name() const = 0;
    virtual const std::string& Category() const = 0;
};

}  // namespace Dravo::Actor
