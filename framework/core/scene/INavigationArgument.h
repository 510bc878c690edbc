#pragma once

#include "framework/core/scene/INavigationArgumentObject.h"
#include "framework/core/scene/INavigationArgumentScene.h"
#include "platform/lang/Object.h"

namespace Dravo::Procedure::Scene {

// What the navigation sequences and the navigation event carry.
class INavigationArgument : public virtual INavigationArgumentScene,
                            public virtual INavigationArgumentObject {
public:
    // Puts `obj` in place of the argument and makes it the latest argument, announcing nothing;
    // returns `obj`.
    virtual lang::Object ReplaceArgument(lang::Object obj) = 0;
};

}  // namespace Dravo::Procedure::Scene
