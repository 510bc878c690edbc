/*
 * Hands out the navigation service by reference, so callers need no null check.
 */
#pragma once

#include "framework/core/scene/INavigationService.h"

namespace Dravo::Procedure::Scene {

class ISceneFlow {
public:
    virtual ~ISceneFlow() = default;
    virtual INavigationService& NavigationService() = 0;
};

}  // namespace Dravo::Procedure::Scene
