/*
 * Cleans up object names and builds placed child objects. Both functions change the scene at once
 * and hand back the result, the new name or the new child.
 */
#include "framework/core/extends/SceneObjectExtensions.h"

namespace Dravo::Utilities::Extends {

std::string SceneObjectExtensions::RemoveCloneName(engine::GameObject& self) {
    static constexpr std::string_view Clone = "(Clone)";
    std::string name = self.name();
    // The search resumes at the cut, so "A(Clone)(Clone)" becomes "A", but a marker formed across
    // the cut stays: "(Cl(Clone)one)" ends as "(Clone)".
    for (auto at = name.find(Clone); at != std::string::npos; at = name.find(Clone, at))
        name.erase(at, Clone.size());
    self.SetName(name);
    return name;
}

engine::GameObject& SceneObjectExtensions::CreateChild(engine::GameObject& self, std::string name,
                                                       engine::Vector3 localPosition,
                                                       engine::Quaternion localRotation) {
    engine::GameObject& child = engine::GameObject::Create(std::move(name));
    engine::Transform& placement = child.transform();
    // Parented before placement, so the local values below are relative to the new parent.
    placement.SetParent(&self.transform());
    placement.SetLocalPosition(localPosition);
    placement.SetLocalRotation(localRotation);
    placement.SetLocalScale(engine::Vector3::one());
    return child;
}

}  // namespace Dravo::Utilities::Extends
