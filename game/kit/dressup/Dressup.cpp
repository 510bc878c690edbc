#include "game/kit/dressup/Dressup.h"

#include <utility>

#include "framework/core/extends/TransformExtends.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/lang/Exceptions.h"
#include "platform/task/WhenAll.h"

namespace Selvora::Scripts::Dressup {

std::vector<DressupPart> Dressup::Assets() const {
    std::vector<DressupPart> parts{HairParts, FaceParts, BodyParts, TopsParts, BottomsParts, ShoesParts};
    parts.insert(parts.end(), AccessoryParts.begin(), AccessoryParts.end());
    return parts;
}

std::vector<std::int32_t> Dressup::CostumeIDs() const {
    std::vector<std::int32_t> ids;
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
    return ReloadAsync(engine::Handle<Dressup>(this), ++reloads_, std::move(cancellation));
}

task::Task<void> Dressup::ReloadAsync(engine::Handle<Dressup> self, std::uint64_t reload,
                                      task::CancellationToken cancellation) {
    std::vector<task::Task<void>> loads;
    {
        Dressup* dressup = self.Get();
        if (dressup == nullptr) throw lang::OperationCanceledException("The dress-up model is gone.");
        dressup->transform().SetRotation(engine::Quaternion::identity());
        Dravo::Utilities::Extends::TransformExtends::RemoveChildrens(dressup->transform());
        if (!dressup->ModelName) throw lang::InvalidOperationException("Dressup: there is no model name.");
        dressup->FaceParts = std::make_shared<DressupAssets>("Faces/" + *dressup->ModelName);
        dressup->HairParts = std::make_shared<DressupAssets>("Hairs/" + *dressup->ModelName);
        for (const DressupPart& part : dressup->Assets())
            if (part && part->IsReady()) loads.push_back(DressupAssets::LoadAssetsAsync(part));
    }
    co_await task::WhenAll(std::move(loads));
    cancellation.ThrowIfCancellationRequested();
    Dressup* dressup = self.Get();
    if (dressup == nullptr) throw lang::OperationCanceledException("The dress-up model is gone.");
    // A later reload has removed this one's children and builds the model itself.
    if (dressup->reloads_ != reload) throw lang::OperationCanceledException("A later reload replaced this one.");
    dressup->Instantiate();
}

void Dressup::Instantiate() {
    for (const DressupPart& part : Assets()) {
        if (!part || !part->IsReady()) continue;
        if (!part->MeshTemplate())
            throw lang::NullReferenceException("Dressup: the catalogue has no model at " + part->MeshKey());
        engine::Instantiate(*part->MeshTemplate(), &transform());
    }
}

}  // namespace Selvora::Scripts::Dressup
