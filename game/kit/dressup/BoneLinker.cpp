/*
 * Merges part skeletons into a body's skeleton by matching bone names. LinkBones first collects
 * the part skeletons, then handles them one at a time: map names, rename, register the clean-up,
 * and reparent. That order matters, because each part changes the tree that the next one is mapped
 * against.
 */
#include "game/kit/dressup/BoneLinker.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/avatar/model/ModelSearch.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/lang/Exceptions.h"
#include "platform/rx/disposables/Disposable.h"

namespace Selvora::Scripts::Dressup {

namespace {

using BoneMap = std::unordered_map<std::string, engine::GameObject*>;

BoneMap MapByName(engine::GameObject& skeleton) {
    BoneMap map;
    // emplace refuses a name already present, so a duplicate throws instead of silently hiding a
    // bone.
    for (engine::GameObject* bone : avatar::ModelSearch::Subtree(skeleton))
        if (!map.emplace(bone->name(), bone).second)
            throw lang::ArgumentException("BoneLinker: two bones named \"" + bone->name() + "\" under " +
                                          skeleton.name());
    return map;
}

engine::GameObject* DirectChild(engine::GameObject& root, std::string_view name) {
    for (const auto& child : root.children())
        if (child->name() == name) return child.get();
    return nullptr;
}

}  // namespace

void BoneLinker::LinkBones(engine::GameObject& root) {
    engine::GameObject* body = DirectChild(root, BoneID);
    if (body == nullptr) throw lang::NullReferenceException("BoneLinker: " + root.name() + " has no skeleton");
    // Collected before any bone moves, so the search is not affected by the reparenting below.
    std::vector<engine::Handle<engine::GameObject>> parts;
    for (engine::GameObject* skeleton : avatar::ModelSearch::FindAllActive(root, BoneID))
        if (skeleton != body) parts.emplace_back(skeleton);

    for (const auto& handle : parts) {
        engine::GameObject* skeleton = handle.Get();
        if (skeleton == nullptr) continue;
        // The body map holds the suffixed bones of the parts linked before: no clash with them.
        const BoneMap bodyBones = MapByName(*body);
        const BoneMap partBones = MapByName(*skeleton);
        const std::string suffix = std::to_string(skeleton->GetInstanceID());
        std::vector<engine::Handle<engine::GameObject>> brought;
        brought.reserve(partBones.size());
        // With instance id 1001, "Hips" becomes "Hips1001". A second part with id 1002 then finds
        // one plain "Hips" in the body map, beside "Hips1001".
        for (const auto& [name, bone] : partBones) {
            bone->SetName(name + suffix);
            brought.emplace_back(bone);
        }
        // The part's root is read before the reparenting below, which can change parents.
        if (engine::Transform* partRoot = skeleton->transform().parent()) {
            // Right after the part goes, the bones it lent the body go too.
            partRoot->gameObject().AddDisposable(rx::Disposable::Create([brought] {
                // A bone may already have gone along with its parent, so empty handles and pending
                // bones are skipped.
                for (const auto& bone : brought)
                    if (engine::GameObject* b = bone.Get(); b != nullptr && !b->isDestroyPending())
                        engine::DestroyImmediate(b);
            }));
        }
        // The map keys still hold the names from before the renaming, which is why they match the
        // body's. A bone without a namesake keeps its parent and follows that one.
        for (const auto& [name, bone] : partBones)
            if (auto namesake = bodyBones.find(name); namesake != bodyBones.end())
                bone->transform().SetParent(&namesake->second->transform(), true);
    }
}

}  // namespace Selvora::Scripts::Dressup
