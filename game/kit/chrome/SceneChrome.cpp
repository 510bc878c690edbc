/*
 * Turns the framework's navigation objects into what the chrome hooks work with: a typed service
 * and scene enum values. Missing data is folded into one result here, so callers can switch on the
 * enum without null checks.
 */
#include "game/kit/chrome/SceneChrome.h"

#include "framework/core/scene/SceneFlow.h"
#include "platform/lang/Exceptions.h"

namespace Selvora::Scripts::Scene::Box {

namespace {

// A null scene and a scene without a name take the same path, ToScene(nullopt).
SceneInfo::SceneEnum Of(const std::shared_ptr<const Dravo::Procedure::Scene::NavigationScene>& scene) {
    if (!scene) return SceneInfo::ToScene(std::nullopt);
    const auto& name = scene->Name();
    return SceneInfo::ToScene(name ? std::optional<std::string_view>(*name) : std::nullopt);
}

}  // namespace

Dravo::Procedure::Scene::INavigationService& SceneChrome::Service(Dravo::Di::BaseManager& manager) {
    // The pointer form of the cast yields null on a mismatch, which becomes the exception below.
    auto* flow = dynamic_cast<Dravo::Procedure::Scene::SceneFlow*>(&manager);
    if (flow == nullptr) throw lang::InvalidCastException("scene chrome: the hook's manager is not the scene flow");
    return flow->NavigationService();
}

SceneInfo::SceneEnum SceneChrome::AfterScene(const NavigationArgument& argument) {
    return argument ? Of(argument->AfterScene()) : SceneInfo::ToScene(std::nullopt);
}

SceneInfo::SceneEnum SceneChrome::BeforeScene(const NavigationArgument& argument) {
    return argument ? Of(argument->BeforeScene()) : SceneInfo::ToScene(std::nullopt);
}

}  // namespace Selvora::Scripts::Scene::Box
