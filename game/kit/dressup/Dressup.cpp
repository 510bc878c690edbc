/*
 * Rebuilds a dressed character model from its chosen parts. Reload numbers each request and runs
 * ReloadAsync, which clears the old model, loads the shoes first because they decide the body
 * mesh, loads the rest together, and then instantiates and links the bones. The component may be
 * destroyed or reloaded during a wait, so the coroutine is static, holds only a handle, and
 * fetches the object again through Current after waiting.
 */
#include "game/kit/dressup/Dressup.h"

#include <utility>

#include "framework/core/extends/TransformExtends.h"
#include "game/kit/dressup/BoneLinker.h"
#include "game/kit/dressup/ShoeDressupParams.h"
#include "platform/avatar/model/ModelSearch.h"
#include "platform/avatar/model/SkinnedMesh.h"
#include "platform/engine/Engine.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/lang/Exceptions.h"
#include "platform/task/WhenAll.h"

namespace Selvora::Scripts::Dressup {

namespace {

// Added to the local height of part skeletons when the shoes are angled.
constexpr float kAngledLift = 0.02f;

// The shoes' IsAngled, read from the template as stored.
bool IsAngled(const engine::Template& shoes) {
    const ShoeDressupParams* found = nullptr;
    bool angled = false;
    engine::Engine::Current().Inspect(shoes, [&](const engine::GameObject& root) {
        // The flag is copied inside the callback; afterwards the pointer is only compared with
        // null.
        found = root.GetComponent<ShoeDressupParams>();
        if (found != nullptr) angled = found->IsAngled;
    });
    if (found == nullptr) throw lang::InvalidOperationException("Dressup: the shoes " + shoes.path() + " have no ShoeDressupParams");
    return angled;
}

}  // namespace

std::vector<DressupPart> Dressup::Assets() const {
    // The order is fixed, with accessories last, and CostumeIDs depends on it.
    std::vector<DressupPart> parts{HairParts, FaceParts, BodyParts, TopsParts, BottomsParts, ShoesParts};
    parts.insert(parts.end(), AccessoryParts.begin(), AccessoryParts.end());
    return parts;
}

std::vector<std::int32_t> Dressup::CostumeIDs() const {
    std::vector<std::int32_t> ids;
    // An absent part gives 0 instead of being dropped, so positions hold: with two accessories the
    // list has eight ids, the shoes at index 5 and the accessories at 6 and 7.
    for (const DressupPart& part : Assets()) ids.push_back(part ? part->avatarID : 0);
    return ids;
}

void Dressup::ClearCoordinate() {
    HairParts = std::make_shared<DressupAssets>();
    FaceParts = std::make_shared<DressupAssets>();
    BodyParts = std::make_shared<DressupAssets>();
    TopsParts = std::make_shared<DressupAssets>();
    BottomsParts = std::make_shared<DressupAssets>();
    ShoesParts = std::make_shared<DressupAssets>();
    AccessoryParts.clear();
    ModelName.reset();
}

void Dressup::Awake() { ClearCoordinate(); }

task::Task<void> Dressup::Reload(task::CancellationToken cancellation) {
    // The number is taken before the coroutine starts, so a newer call outdates the older one: if
    // one reload holds 4 and the next takes 5, the first throws at its next Current.
    return ReloadAsync(engine::Handle<Dressup>(this), ++reloads_, std::move(cancellation));
}

Dressup* Dressup::Current(const engine::Handle<Dressup>& self, std::uint64_t reload) {
    Dressup* dressup = self.Get();
    if (dressup == nullptr) throw lang::OperationCanceledException("The dress-up model is gone.");
    // A later reload has removed this one's children and builds the model itself.
    if (dressup->reloads_ != reload) throw lang::OperationCanceledException("A later reload replaced this one.");
    return dressup;
}

task::Task<void> Dressup::ReloadAsync(engine::Handle<Dressup> self, std::uint64_t reload,
                                      task::CancellationToken cancellation) {
    Dressup* dressup = Current(self, reload);
    dressup->transform().SetRotation(engine::Quaternion::identity());
    Dravo::Utilities::Extends::TransformExtends::RemoveChildrens(dressup->transform());
    dressup->bodyRoot_ = nullptr;
    if (!dressup->ModelName) throw lang::InvalidOperationException("Dressup: there is no model name.");
    // Face and hair are derived from the model name on each reload, replacing whatever was set
    // before.
    dressup->FaceParts = std::make_shared<DressupAssets>("Faces/" + *dressup->ModelName);
    dressup->HairParts = std::make_shared<DressupAssets>("Hairs/" + *dressup->ModelName);
    std::vector<std::string> bodyMaterials{std::string(DefaultBodyMaterialKey)};
    // A ready body keeps its own materials, or none if it has no keys; otherwise the default key
    // stays.
    if (dressup->BodyParts && dressup->BodyParts->IsReady()) bodyMaterials = dressup->BodyParts->materialKeys.value_or(std::vector<std::string>{});
    const std::int32_t skinId = dressup->BodyParts ? dressup->BodyParts->avatarID : 0;

    bool angled = false;
    if (DressupPart shoes = dressup->ShoesParts; shoes && shoes->IsReady()) {
        // Awaited alone, since IsAngled needs the loaded template before the body mesh can be
        // chosen. The shoes are therefore left out of the joint load below.
        co_await DressupAssets::LoadAssetsAsync(shoes);
        if (!shoes->MeshTemplate()) throw lang::NullReferenceException("Dressup: no shoes at " + shoes->MeshKey());
        angled = IsAngled(*shoes->MeshTemplate());
        dressup = Current(self, reload);
    }
    // Only the mesh key changes with the shoes: a body with id 12 stays 12 and keeps its
    // materials, so the next reload starts from the same skin.
    dressup->BodyParts = std::make_shared<DressupAssets>(skinId, std::string(angled ? AngledBodyKey : FlatBodyKey),
                                                         std::move(bodyMaterials));
    std::vector<task::Task<void>> loads;
    for (const DressupPart& part : {dressup->HairParts, dressup->FaceParts, dressup->BodyParts, dressup->TopsParts,
                                    dressup->BottomsParts})
        if (part && part->IsReady()) loads.push_back(DressupAssets::LoadAssetsAsync(part));
    for (const DressupPart& part : dressup->AccessoryParts)
        if (part && part->IsReady()) loads.push_back(DressupAssets::LoadAssetsAsync(part));
    co_await task::WhenAll(std::move(loads));

    // The old children are already removed, so a cancel here leaves the model empty. Nothing is
    // awaited after this point, so no other reload can come between building and linking.
    cancellation.ThrowIfCancellationRequested();
    dressup = Current(self, reload);
    dressup->Instantiate(angled);
    BoneLinker::LinkBones(*dressup->bodyRoot_.Get());
}

void Dressup::Instantiate(bool angled) {
    const auto make = [this](const DressupPart& part) -> engine::GameObject& {
        if (!part->MeshTemplate())
            throw lang::NullReferenceException("Dressup: the catalogue has no model at " + part->MeshKey());
        engine::GameObject& instance = engine::Instantiate(*part->MeshTemplate(), &transform());
        // The template is shared with every other outfit: the part's materials go on its instance.
        if (!part->Materials().empty())
            if (auto* mesh = avatar::ModelSearch::FirstSkinnedMesh(instance)) mesh->sharedMaterials = part->Materials();
        return instance;
    };
    // Made first and without a readiness test, because ReloadAsync has just set it and the other
    // parts need it as their parent.
    engine::GameObject& body = make(BodyParts);
    bodyRoot_ = &body;
    std::vector<DressupPart> parts{HairParts, FaceParts, TopsParts, BottomsParts, ShoesParts};
    parts.insert(parts.end(), AccessoryParts.begin(), AccessoryParts.end());
    for (const DressupPart& part : parts) {
        if (!part || !part->IsReady()) continue;
        engine::GameObject& instance = make(part);
        // With angled shoes, a hair skeleton at local height 0 moves to 0.02, while the shoes stay
        // put. The body is made outside this loop and is not lifted; its angled mesh was chosen
        // earlier.
        if (angled && part != ShoesParts)
            if (engine::Transform* skeleton = instance.transform().Find(BoneLinker::BoneID))
                Dravo::Utilities::Extends::TransformExtends::AddLocalPositionY(*skeleton, kAngledLift);
        // Moved under the body in its current world pose, because LinkBones looks for part
        // skeletons below the body.
        instance.transform().SetParent(&body.transform(), true);
    }
}

}  // namespace Selvora::Scripts::Dressup
