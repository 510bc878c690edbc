/*
 * Joins two views of one set of navigation properties: the game gets the sequences and notices
 * through read-only interfaces, the navigators get the same objects in full. What a navigation
 * does to them therefore shows at once through the getters, with nothing copied here. The latest
 * scenes and argument are not kept in the service but read from NavigationArgument.
 */
#pragma once

#include <memory>

#include "framework/core/scene/INavigationService.h"
#include "framework/core/scene/IPropertyNavigationService.h"
#include "framework/core/scene/NavigationProperties.h"
#include "framework/core/scene/Navigator.h"

namespace Dravo::Procedure::Scene {

class NavigationService final : public INavigationService, public IPropertyNavigationService {
public:
    // Out of line: the sequences and properties it makes stay out of the units that name it.
    NavigationService();
    // The navigators hold references to navigationProperties_; in a copy they would still point at
    // the source's properties.
    NavigationService(const NavigationService&) = delete;
    NavigationService& operator=(const NavigationService&) = delete;

    Scene::Navigator& Navigator() override { return navigator_; }
    std::shared_ptr<const NavigationScene> OldScene() const override;
    std::shared_ptr<const NavigationScene> LatestScene() const override;
    lang::Object LatestArgument() const override;
    ReadOnlySequence& SceneLoadingSequence() override { return navigationProperties_.SceneLoadingSequence; }
    ReadOnlySequence& InitializeSequence() override { return navigationProperties_.InitializeSequence; }
    const ReadOnlyProperty& Navigated() const override { return navigationProperties_.NavigatedProperty; }
    const ReadOnlyProperty& LoadBefore() const override { return navigationProperties_.LoadBeforeProperty; }
    const ReadOnlyProperty& LoadAfter() const override { return navigationProperties_.LoadAfterProperty; }
    bool IsLoading() const override { return navigationProperties_.Loading; }
    const ReadOnlyProperty& MovedBefore() const override { return navigationProperties_.MovedBeforeProperty; }
    const ReadOnlyProperty& MovedAfter() const override { return navigationProperties_.MovedAfterProperty; }

    // The writable side of the getters above: through this reference a caller can register on the
    // sequences and set Loading.
    Scene::NavigationProperties& NavigationProperties() override { return navigationProperties_; }

private:
    // The properties outlive the navigators: a navigation under way is ended first.
    Scene::NavigationProperties navigationProperties_;
    Scene::Navigator navigator_;
};

}  // namespace Dravo::Procedure::Scene
