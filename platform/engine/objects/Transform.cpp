/*
 * Computes world placement from local values and edits the object hierarchy. Nothing world-space
 * is cached: each read walks the parent chain through gameObject().parent_, so a changed ancestor
 * shows at once. The world setters do the reverse, turning a world value into one local to the
 * current parent. Hierarchy edits move the owning pointer between child lists and scene roots, so
 * these two sides meet in SetParent, which must read world values before the parent link changes.
 */
#include "platform/engine/objects/Transform.h"

#include <algorithm>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/lang/Exceptions.h"

namespace engine {

namespace {
// A zero divisor gives 0, so undoing a flattened scale axis yields no infinity or NaN.
float SafeDivide(float a, float b) { return b == 0 ? 0 : a / b; }
Vector3 SafeDivide(Vector3 a, Vector3 b) {
    return {SafeDivide(a.x, b.x), SafeDivide(a.y, b.y), SafeDivide(a.z, b.z)};
}
}  // namespace

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent_;
    return p != nullptr ? p->transform_ : nullptr;
}

Transform& Transform::root() const {
    const Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return const_cast<Transform&>(*t);
}

// Applies scale, then rotation, then translation, and hands the result to the parent. Unrotated,
// with x scale 2 and x position 5, local x 1 becomes 7 in the parent's space.
Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 p = localRotation_ * Vector3::Scale(localScale_, local) + localPosition_;
    const Transform* up = parent();
    return up != nullptr ? up->TransformPoint(p) : p;
}

// Undoes the outermost ancestor first, then each level in reverse order: x 7 with position 5 and
// scale 2 gives (7 - 5) / 2 = 1.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* up = parent();
    const Vector3 p = up != nullptr ? up->InverseTransformPoint(world) : world;
    return SafeDivide(Quaternion::Inverse(localRotation_) * (p - localPosition_), localScale_);
}

Vector3 Transform::position() const {
    const Transform* up = parent();
    // localPosition_ is already in the parent's space, so this object's own rotation and scale
    // play no part.
    return up != nullptr ? up->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* up = parent();
    localPosition_ = up != nullptr ? up->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    Quaternion r = localRotation_;
    // Each ancestor multiplies on the left, as quaternion products do not commute.
    for (const Transform* t = parent(); t != nullptr; t = t->parent()) r = t->localRotation_ * r;
    return r;
}

void Transform::SetRotation(Quaternion world) {
    const Transform* up = parent();
    localRotation_ = (up != nullptr ? Quaternion::Inverse(up->rotation()) * world : world).normalized();
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* t = parent(); t != nullptr; t = t->parent()) s = Vector3::Scale(t->localScale_, s);
    return s;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject& self = gameObject();
    if (self.destroying_) {
        Debug::LogError("SetParent refused: '" + self.name_ + "' is being destroyed");
        return;
    }
    GameObject* target = parent != nullptr ? &parent->gameObject() : nullptr;
    // Keeps the sibling order too: setting the same parent again changes nothing.
    if (target == self.parent_) return;
    // A cycle here would make the parent walks in this class endless.
    if (target != nullptr && (target == &self || target->IsDescendantOf(self))) {
        Debug::LogError("SetParent refused: '" + target->name_ + "' is inside '" + self.name_ + "'");
        return;
    }
    // Read while the old parent is still linked; the setters below resolve against the new one.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    std::unique_ptr<GameObject> owned = self.DetachFromOwner();
    if (target != nullptr) {
        self.parent_ = target;
        if (self.sceneHandle_ != target->sceneHandle_) self.SetSceneRecursive(target->sceneHandle_);
        target->children_.push_back(std::move(owned));
    } else {
        self.parent_ = nullptr;
        self.engine_->Scenes().Roots(self.sceneHandle_).push_back(std::move(owned));
    }
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // World scale 6 under a parent of scale 3 is stored as 2.
        localScale_ = SafeDivide(worldScale, parent != nullptr ? parent->lossyScale() : Vector3::one());
    }
    // Comes last because it can run lifecycle calls, which then see the final parent and
    // placement.
    self.Refresh();
}

std::int32_t Transform::childCount() const {
    return static_cast<std::int32_t>(gameObject().children_.size());
}

Transform& Transform::GetChild(std::int32_t index) const {
    const auto& children = gameObject().children_;
    if (index < 0 || index >= static_cast<std::int32_t>(children.size()))
        throw lang::IndexOutOfRangeException("Transform child out of bounds: " + std::to_string(index));
    return *children[static_cast<std::size_t>(index)]->transform_;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Skips empty segments, so "a//b" reads as "a/b".
        if (segment.empty()) continue;
        const Transform* next = nullptr;
        for (const auto& child : at->gameObject().children_) {
            if (child->name_ == segment) {
                next = child->transform_;
                // The first child of that name is final: a later namesake is not tried if the rest
                // of the path fails.
                break;
            }
        }
        if (next == nullptr) return nullptr;
        at = next;
    }
    // An empty path, or one of slashes alone, finds nothing rather than this object.
    return at == this ? nullptr : const_cast<Transform*>(at);
}

std::int32_t Transform::GetSiblingIndex() const {
    const auto& siblings = gameObject().Siblings();
    const auto it = std::find_if(siblings.begin(), siblings.end(),
                                 [this](const auto& p) { return p.get() == &gameObject(); });
    return static_cast<std::int32_t>(it - siblings.begin());
}

void Transform::SetSiblingIndex(std::int32_t index) {
    auto& siblings = gameObject().Siblings();
    const std::int32_t from = GetSiblingIndex();
    const std::int32_t last = static_cast<std::int32_t>(siblings.size()) - 1;
    const std::int32_t to = std::clamp(index, 0, last);
    auto moving = std::move(siblings[static_cast<std::size_t>(from)]);
    siblings.erase(siblings.begin() + from);
    // `to` is the index after the move: in A B C D, moving B to 3 leaves A C D, then inserts at
    // the end.
    siblings.insert(siblings.begin() + to, std::move(moving));
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<std::int32_t>(gameObject().Siblings().size()) - 1);
}

}  // namespace engine
