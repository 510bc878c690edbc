/*
 * Builds the navigators on the service's own properties and answers queries about the latest move
 * from the class-wide values of NavigationArgument, so these answers do not depend on the service
 * instance.
 */
#include "framework/core/scene/NavigationService.h"

#include "framework/core/scene/NavigationArgument.h"

namespace Dravo::Procedure::Scene {

NavigationService::NavigationService() : navigationProperties_(), navigator_(navigationProperties_) {}

std::shared_ptr<const NavigationScene> NavigationService::OldScene() const {
    return NavigationArgument::OldScene();
}

std::shared_ptr<const NavigationScene> NavigationService::LatestScene() const {
    return NavigationArgument::LatestScene();
}

lang::Object NavigationService::LatestArgument() const { return NavigationArgument::LatestArgument(); }

}  // namespace Dravo::Procedure::Scene
