/*
 * Holds the navigators by value, built from one reference that is not owned here, so the
 * properties must outlive this object.
 */
#pragma once

#include "framework/core/scene/MoveNavigate.h"
#include "framework/core/scene/MultiMoveNavigate.h"
#include "framework/core/scene/NavigationProperties.h"
#include "framework/core/scene/NoDiscardReloadNavigate.h"

namespace Dravo::Procedure::Scene {

// The three navigators, all on the shared properties; callers move with Navigator.MoveNavigate.
class Navigator {
public:
    explicit Navigator(NavigationProperties& properties)
        : MoveNavigate(properties), NoDiscardReloadNavigate(properties), MultiMoveNavigate(properties) {}
    Navigator(const Navigator&) = delete;
    Navigator& operator=(const Navigator&) = delete;

    // The Scene:: prefix is needed because each member bears the name of its type and hides it
    // inside the class.
    Scene::MoveNavigate MoveNavigate;
    Scene::NoDiscardReloadNavigate NoDiscardReloadNavigate;
    Scene::MultiMoveNavigate MultiMoveNavigate;
};

}  // namespace Dravo::Procedure::Scene
