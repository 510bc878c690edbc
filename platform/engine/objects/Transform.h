#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/Component.h"

namespace engine {

// Placement of an object relative to its parent, and the ordered hierarchy. World values are
// derived from the chain of parents on each read (trees here are shallow). Scale composes per
// axis, as if no parent were rotated against its child's scale axes.
class Transform final : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    Quaternion localRotation() const { return localRotation_; }
    // Stored at unit length (a zero quaternion is taken as the identity).
    void SetLocalRotation(Quaternion q) { localRotation_ = q.normalized(); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 angles) { localRotation_ = Quaternion::Euler(angles); }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 angles) { SetRotation(Quaternion::Euler(angles)); }
    Vector3 lossyScale() const;
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* parent() const;
    Transform& root() const;
    // Re-parents this object (null: to the root of its own scene). With `worldPositionStays` the
    // world position, rotation and scale are kept, otherwise the local ones. An object moved
    // under a parent in another scene moves to that scene. Refused, with an error logged, for a
    // parent inside this object's own subtree or an object being destroyed.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    std::int32_t childCount() const;
    // Throws lang::IndexOutOfRangeException outside [0, childCount).
    Transform& GetChild(std::int32_t index) const;
    // A direct child by name, or a path of names joined by '/'; inactive children included.
    Transform* Find(std::string_view path) const;

    std::int32_t GetSiblingIndex() const;
    void SetSiblingIndex(std::int32_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

private:
    friend class GameObject;
    Transform() = default;

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
};

}  // namespace engine
