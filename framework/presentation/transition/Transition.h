#pragma once

#include <string_view>

#include "framework/core/container/BaseManager.h"
#include "framework/presentation/transition/Transitioner.h"

namespace Dravo::URP::Transition {

// Instantiates transition templates and keeps them, across scene loads, under itself. Made on
// the first DiExtends::GetManager request.
class Transition : public Di::BaseManager {
public:
    // Made and destroyed out of line: the units that only reach the manager do not instantiate
    // its members.
    Transition();
    ~Transition() override;

    // The template at the resource path, with its Transitioner (added when it has none), put
    // under this manager with its world placement kept. A missing template raises
    // lang::ArgumentNullException naming the path.
    Transitioner& Open(std::string_view path);
};

}  // namespace Dravo::URP::Transition
