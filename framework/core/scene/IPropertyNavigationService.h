#pragma once

#include "framework/core/scene/NavigationProperties.h"

namespace Dravo::Procedure::Scene {

// The navigation service's shared properties, for the navigators.
class IPropertyNavigationService {
public:
    virtual ~IPropertyNavigationService() = default;
    virtual Scene::NavigationProperties& NavigationProperties() = 0;
};

}  // namespace Dravo::Procedure::Scene
