/*
 * Turns each navigation event of scene flow into two log lines. The constructor subscribes in its
 * initialiser list, and that subscription is the object's only state. The text comes from static
 * functions, so the callback captures nothing and never refers to the trace object.
 */
#include "content/samples/NavigationTrace.h"

#include <memory>

#include "framework/core/container/Container.h"
#include "framework/core/container/DiExtends.h"
#include "framework/core/scene/SceneFlow.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

namespace Content::Samples {

namespace {

using Dravo::Procedure::Scene::INavigationService;
using Dravo::Procedure::Scene::NavigationScene;

// Keeps three cases apart: a null scene gives (none), a scene without a name gives (absent), and
// an empty name gives a pair of quotes with nothing between.
std::string Quoted(const std::shared_ptr<const NavigationScene>& scene) {
    if (!scene) return "(none)";
    return scene->Name() ? "\"" + *scene->Name() + "\"" : "(absent)";
}

}  // namespace

NavigationTrace::NavigationTrace()
    : subscription_(Dravo::Di::DiExtends::GetManager<Dravo::Procedure::Scene::SceneFlow>(*this)
                        .NavigationService()
                        .Navigated()
                        .AsObservable()
                        .Subscribe([](const INavigationService::Argument& navigation) {
                            engine::Debug::Log("NavigationTrace: " + Describe(*navigation));
                            engine::Debug::Log("NavigationTrace: managers under " + Managers());
                        })) {}

std::string NavigationTrace::Describe(const Dravo::Procedure::Scene::INavigationArgument& navigation) {
    const lang::Object argument = navigation.Argument();
    // This default survives only for a non-null argument that is not a std::string; an empty
    // string still counts as text and prints as "".
    std::string text = "(object)";
    if (!argument)
        text = "(none)";
    else if (const auto* held = argument.As<std::string>())
        text = "\"" + *held + "\"";
    return "Navigated before " + Quoted(navigation.BeforeScene()) + " after " +
           Quoted(navigation.AfterScene()) + " argument " + text;
}

std::string NavigationTrace::Managers() {
    const engine::GameObject& root = Dravo::Di::Container::GetRootObject();
    std::string names = root.name() + ":";
    const engine::Transform& transform = root.transform();
    // The first child follows a space and later ones a comma: root R with children A and B gives
    // "R: A, B", and without children just "R:".
    for (std::int32_t i = 0; i < transform.childCount(); ++i)
        names += (i == 0 ? " " : ", ") + transform.GetChild(i).gameObject().name();
    return names;
}

}  // namespace Content::Samples
