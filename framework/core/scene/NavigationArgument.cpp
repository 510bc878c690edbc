/*
 * Builds navigation arguments and keeps the latest argument and scenes in one store that the whole
 * process shares. Make records the scenes of a single-scene move first, then SetArgument stores
 * the object and publishes on the hook bus. A receiver may swap the object through
 * ReplaceArgument, which updates both the argument and the store.
 */
#include "framework/core/scene/NavigationArgument.h"

#include <utility>

#include "framework/core/hook/NavigationHooker.h"

namespace Dravo::Procedure::Scene {

namespace {

// Class-wide: never cleared, overwritten by each new navigation argument.
struct Latest {
    lang::Object Argument;
    std::shared_ptr<const NavigationScene> Scene;
    std::shared_ptr<const NavigationScene> Old;
};

Latest& Held() {
    static Latest latest;
    return latest;
}

}  // namespace

NavigationArgument::NavigationArgument(Passkey, std::optional<std::string> beforeScene,
                                       std::optional<std::string> afterScene, bool isMultiScene)
    : isMultiScene_(isMultiScene),
      beforeScene_(std::make_shared<const NavigationScene>(std::move(beforeScene))) {
    // Stays null for a multi-scene move; a single-scene one gets an object here even when the name
    // is absent.
    if (!isMultiScene) afterScene_ = std::make_shared<const NavigationScene>(std::move(afterScene));
}

std::shared_ptr<NavigationArgument> NavigationArgument::Make(std::optional<std::string> beforeScene,
                                                             std::optional<std::string> afterScene,
                                                             lang::Object argument) {
    auto made =
        std::make_shared<NavigationArgument>(Passkey{}, std::move(beforeScene), std::move(afterScene), false);
    // Stored before SetArgument, whose receivers may read OldScene and LatestScene and must find
    // this move's scenes there.
    Held().Old = made->beforeScene_;
    Held().Scene = made->afterScene_;
    made->SetArgument(std::move(argument));
    return made;
}

std::shared_ptr<NavigationArgument> NavigationArgument::Make(std::optional<std::string> beforeScene,
                                                             lang::Object argument) {
    auto made = std::make_shared<NavigationArgument>(Passkey{}, std::move(beforeScene), std::nullopt, true);
    // Not done in the constructor: the publish needs shared_from_this, which works only once a
    // shared_ptr owns the object.
    made->SetArgument(std::move(argument));
    return made;
}

bool NavigationArgument::IsBeforeSceneAnonymous() const {
    // An absent name gives false, "" gives true, "Title" gives false.
    const auto& name = beforeScene_->Name();
    return name && name->empty();
}

void NavigationArgument::SetArgument(lang::Object argument) {
    argument_ = std::move(argument);
    Held().Argument = argument_;
    // Receivers run inside the publish; nobody waits for the streams they return.
    (void)Hook::NavigationHooker::NavigationArgumentReplaceAsyncEventBus().PublishAsyncAsObservable(
        shared_from_this());
}

lang::Object NavigationArgument::ReplaceArgument(lang::Object obj) {
    // No publish here: a hook receiver may call this from inside SetArgument's publish, and
    // announcing again would call it again. The replacement stands, as SetArgument writes nothing
    // after publishing.
    argument_ = obj;
    Held().Argument = obj;
    return obj;
}

lang::Object NavigationArgument::LatestArgument() { return Held().Argument; }
void NavigationArgument::SetLatestArgument(lang::Object argument) { Held().Argument = std::move(argument); }
std::shared_ptr<const NavigationScene> NavigationArgument::LatestScene() { return Held().Scene; }
void NavigationArgument::SetLatestScene(std::shared_ptr<const NavigationScene> scene) {
    Held().Scene = std::move(scene);
}
std::shared_ptr<const NavigationScene> NavigationArgument::OldScene() { return Held().Old; }
void NavigationArgument::SetOldScene(std::shared_ptr<const NavigationScene> scene) {
    Held().Old = std::move(scene);
}

}  // namespace Dravo::Procedure::Scene
