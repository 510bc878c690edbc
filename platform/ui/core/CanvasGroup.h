#pragma once

#include "platform/engine/objects/Component.h"

namespace ui {

// Settings for a whole subtree: a group that does not block raycasts lets fingers through its
// graphics, one that is not interactable disables the selectables below it. Groups below one with
// ignoreParentGroups are not consulted beyond it.
class CanvasGroup final : public engine::Component {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    // Whether the groups on `object` and above it allow interaction / raycasts.
    static bool AllowsInteraction(const engine::GameObject& object);
    static bool AllowsRaycasts(const engine::GameObject& object);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace ui
