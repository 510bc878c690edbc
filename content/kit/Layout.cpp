/*
 * The building blocks from which screens and chrome are laid out in code. CameraCanvas or
 * SceneCamera prepares a root, and the other functions hang widgets below it. Child is the base:
 * Label, Picture, Button and Toggle all create their object through it, with a position and size
 * in reference units. Plain text and pictures let taps through, while the images of buttons and
 * toggles receive them.
 */
#include "content/kit/Layout.h"

#include <utility>

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/camera/Camera.h"
#include "platform/ui/core/Canvas.h"
#include "platform/ui/core/CanvasScaler.h"
#include "platform/ui/core/GraphicRaycaster.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Toggle.h"
#include "platform/ui/widgets/ToggleGroup.h"

namespace Content::Shell::Layout {

// Turns an empty root into a complete screen canvas: canvas, camera, scaler and raycaster. The
// root must not have a canvas yet, since one is added here without a check.
void CameraCanvas(engine::GameObject& root, int sortingOrder) {
    auto* canvas = root.AddComponent<ui::Canvas>();
    canvas->SetRenderMode(ui::RenderMode::ScreenSpaceCamera);
    canvas->SetSortingOrder(sortingOrder);
    // The scene's own camera, beneath the header, the footer and the popups' cameras: without one
    // the canvas would draw as an overlay, above them all, and take their taps.
    auto& eye = engine::GameObject::Create("SceneCamera", &root.transform());
    // Ten units back on z, so the camera stands in front of the canvas content at 0 and does not
    // lie in its plane.
    eye.transform().SetPosition({0, 0, -10});
    auto* camera = eye.AddComponent<ui::Camera>();
    camera->SetDepth(0);
    canvas->SetWorldCamera(camera);
    auto* scaler = root.AddComponent<ui::CanvasScaler>();
    scaler->SetUiScaleMode(ui::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(ReferenceResolution);
    scaler->SetMatchWidthOrHeight(0.5f);
    root.AddComponent<ui::GraphicRaycaster>();
}

// Gives a camera to a root that was set up elsewhere. If the root has a canvas, the camera is
// attached to it; if not, the camera is simply created. The position is local, so it follows the
// root wherever that stands.
void SceneCamera(engine::GameObject& root) {
    auto& eye = engine::GameObject::Create("SceneCamera", &root.transform());
    eye.transform().SetLocalPosition({0, 0, -10});
    auto* camera = eye.AddComponent<ui::Camera>();
    camera->SetDepth(0);
    if (auto* canvas = root.GetComponent<ui::Canvas>()) canvas->SetWorldCamera(camera);
}

// Every widget gets its rect before its graphic or control is added, so callers can add components
// to the result straight away.
engine::GameObject& Child(engine::GameObject& parent, std::string name, engine::Vector2 position,
                          engine::Vector2 size) {
    auto& child = engine::GameObject::Create(std::move(name), &parent.transform());
    auto* rect = child.AddComponent<ui::RectTransform>();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return child;
}

ui::RichText* Label(engine::GameObject& parent, std::string name, engine::Vector2 position, engine::Vector2 size) {
    auto* label = Child(parent, std::move(name), position, size).AddComponent<ui::RichText>();
    label->SetRaycastTarget(false);
    return label;
}

// For decoration. A picture that should take taps needs its raycast target switched on again by
// the caller.
ui::Image* Picture(engine::GameObject& parent, std::string name, engine::Vector2 position, engine::Vector2 size) {
    auto* image = Child(parent, std::move(name), position, size).AddComponent<ui::Image>();
    image->SetRaycastTarget(false);
    return image;
}

ui::Button* Button(engine::GameObject& parent, std::string name, engine::Vector2 position, engine::Vector2 size) {
    auto& object = Child(parent, std::move(name), position, size);
    auto* button = object.AddComponent<ui::Button>();
    button->SetTargetGraphic(object.AddComponent<ui::Image>());
    // The caption starts 20 smaller than the button each way, 340 x 100 on a 360 x 120 button, and
    // is then stretched to follow the button's rect.
    Label(object, "Text", {0, 0}, {size.x - 20, size.y - 20})->GetComponent<ui::RectTransform>()->Stretch();
    return button;
}

// The size is fixed at 200 x 180, made for the footer's tabs. There is no caption, so a label has
// to be added by the caller.
ui::Toggle* Toggle(engine::GameObject& parent, std::string name, engine::Vector2 position, ui::ToggleGroup* group) {
    auto& object = Child(parent, std::move(name), position, {200, 180});
    auto* toggle = object.AddComponent<ui::Toggle>();
    toggle->SetTargetGraphic(object.AddComponent<ui::Image>());
    toggle->SetGroup(group);
    return toggle;
}

// Adds the grid to the list it is given and returns that same object, so the call can be nested in
// another. Children added later are placed by the grid, cell by cell, and not by their own
// positions.
engine::GameObject& RowGrid(engine::GameObject& list, engine::Vector2 cell, engine::Vector2 spacing) {
    auto* grid = list.AddComponent<ui::GridLayoutGroup>();
    grid->SetCellSize(cell);
    grid->SetSpacing(spacing);
    return list;
}

}  // namespace Content::Shell::Layout
