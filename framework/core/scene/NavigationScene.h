#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/engine/scenes/Scene.h"

namespace Dravo::Procedure::Scene {

// One end of a move: the scene path or name the move received, "" for an anonymous before
// scene. The name may be absent (a text that was never given); that is neither anonymous nor an
// error.
class NavigationScene {
public:
    explicit NavigationScene(std::optional<std::string> scene) : name_(std::move(scene)) {}

    const std::optional<std::string>& Name() const { return name_; }
    // The bare scene name; "" when the name is absent.
    std::string FileName() const;
    // The loaded scene of that bare name, as the engine looks scenes up by name; an invalid scene
    // when none is loaded.
    engine::Scene Scene() const;
    bool IsNullOrEmpty() const { return !name_ || name_->empty(); }

private:
    std::optional<std::string> name_;
};

}  // namespace Dravo::Procedure::Scene
