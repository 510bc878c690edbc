#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/core/scene/INavigationArgument.h"
#include "framework/core/scene/INavigationArgumentHook.h"
#include "framework/core/scene/NavigationScene.h"
#include "platform/lang/Object.h"

namespace Dravo::Procedure::Scene {

// The value that travels through one navigation: the scenes before and after and the argument
// object. Making one updates the class-wide latest values and announces it on the
// navigation-argument hook bus, so it is only made through Make (the announcement hands out a
// shared reference to it).
class NavigationArgument final : public INavigationArgument,
                                 public INavigationArgumentHook,
                                 public std::enable_shared_from_this<NavigationArgument> {
    struct Passkey {};

public:
    // A move to one scene: OldScene becomes the before scene, LatestScene the after scene, then
    // the argument is set and announced.
    static std::shared_ptr<NavigationArgument> Make(std::optional<std::string> beforeScene,
                                                    std::optional<std::string> afterScene,
                                                    lang::Object argument);
    // A move of several scenes: no after scene; OldScene and LatestScene stay as they were.
    static std::shared_ptr<NavigationArgument> Make(std::optional<std::string> beforeScene,
                                                    lang::Object argument);

    NavigationArgument(Passkey, std::optional<std::string> beforeScene, std::optional<std::string> afterScene,
                       bool isMultiScene);

    bool IsMultiScene() const { return isMultiScene_; }

    bool IsBeforeSceneAnonymous() const override;
    std::shared_ptr<const NavigationScene> BeforeScene() const override { return beforeScene_; }
    std::shared_ptr<const NavigationScene> AfterScene() const override { return afterScene_; }

    lang::Object Argument() const override { return argument_; }
    void SetArgument(lang::Object argument) override;
    lang::Object ReplaceArgument(lang::Object obj) override;

    // Class-wide: the argument of the latest navigation argument made or changed, and the scenes
    // of the latest single-scene one. Never cleared; each new navigation argument overwrites them.
    static lang::Object LatestArgument();
    static void SetLatestArgument(lang::Object argument);
    static std::shared_ptr<const NavigationScene> LatestScene();
    static void SetLatestScene(std::shared_ptr<const NavigationScene> scene);
    static std::shared_ptr<const NavigationScene> OldScene();
    static void SetOldScene(std::shared_ptr<const NavigationScene> scene);

private:
    bool isMultiScene_ = false;
    lang::Object argument_;
    std::shared_ptr<const NavigationScene> beforeScene_;
    std::shared_ptr<const NavigationScene> afterScene_;
};

}  // namespace Dravo::Procedure::Scene
