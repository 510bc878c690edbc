#pragma once

#include "framework/core/scene/INavigationArgumentScene.h"
#include "platform/lang/Object.h"

namespace Dravo::Procedure::Scene {

// What receivers of the navigation-argument hook bus get: the scenes, the argument, and the
// means to replace it.
class INavigationArgumentHook : public virtual INavigationArgumentScene {
public:
    virtual lang::Object ReplaceArgument(lang::Object obj) = 0;
    virtual lang::Object Argument() const = 0;
};

}  // namespace Dravo::Procedure::Scene
