#pragma once

#include <memory>

#include "framework/core/scene/NavigationScene.h"

namespace Dravo::Procedure::Scene {

// The scenes of a move, as listeners of the navigation event read them.
class INavigationArgumentScene {
public:
    virtual ~INavigationArgumentScene() = default;

    // BeforeScene's name is "" (an absent name is not anonymous).
    virtual bool IsBeforeSceneAnonymous() const = 0;
    virtual std::shared_ptr<const NavigationScene> BeforeScene() const = 0;
    // Null for a move of several scenes.
    virtual std::shared_ptr<const NavigationScene> AfterScene() const = 0;
};

}  // namespace Dravo::Procedure::Scene
