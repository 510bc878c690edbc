#pragma once

#include <string>

#include "platform/engine/math/Vector2.h"

namespace engine {
class GameObject;
}
namespace ui {
class Button;
class Image;
class RichText;
class Toggle;
class ToggleGroup;
}  // namespace ui

// The pieces the shell's templates are laid out of, for a 1080 x 1920 portrait reference screen.
namespace Content::Shell::Layout {

inline constexpr engine::Vector2 ReferenceResolution{1080, 1920};

// A root canvas on the object: camera rendering, the reference scaler, a raycaster.
void CameraCanvas(engine::GameObject& root, int sortingOrder);
// A screen's camera for the canvas on the object, drawn before the header's, the footer's and the
// panels' (depth 10): a canvas without a camera draws as an overlay, above them all, so a row of
// the screen would cover a panel's buttons and the footer's tabs.
void SceneCamera(engine::GameObject& root);
engine::GameObject& Child(engine::GameObject& parent, std::string name, engine::Vector2 position,
                          engine::Vector2 size);
ui::RichText* Label(engine::GameObject& parent, std::string name, engine::Vector2 position,
                    engine::Vector2 size = {600, 80});
ui::Image* Picture(engine::GameObject& parent, std::string name, engine::Vector2 position,
                   engine::Vector2 size = {160, 160});
// A button with its image and a caption label "Text".
ui::Button* Button(engine::GameObject& parent, std::string name, engine::Vector2 position,
                   engine::Vector2 size = {360, 120});
ui::Toggle* Toggle(engine::GameObject& parent, std::string name, engine::Vector2 position, ui::ToggleGroup* group);
// A list holder whose rows the screens place one to a cell of this size, from the top.
engine::GameObject& RowGrid(engine::GameObject& list, engine::Vector2 cell, engine::Vector2 spacing = {0, 20});

}  // namespace Content::Shell::Layout
