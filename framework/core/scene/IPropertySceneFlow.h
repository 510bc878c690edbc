/*
 * Gives access by reference to the interface behind which the navigation service's shared,
 * writable properties sit.
 */
#pragma once

#include "framework/core/scene/IPropertyNavigationService.h"

namespace Dravo::Procedure::Scene {

class IPropertySceneFlow {
public:
    virtual ~IPropertySceneFlow() = default;
    virtual IPropertyNavigationService& PropertyNavigationService() = 0;
};

}  // namespace Dravo::Procedure::Scene
