#include "game/kit/dressup/DressupAssets.h"

#include "framework/core/assets/AssetExtends.h"
#include "platform/engine/log/Debug.h"

namespace Selvora::Scripts::Dressup {

std::vector<std::string> DressupAssets::MaterialKeys() const {
    std::vector<std::string> keys;
    if (!materialKeys) return keys;
    keys.reserve(materialKeys->size());
    for (const std::string& key : *materialKeys) keys.push_back(std::string(MaterialDir) + key);
    return keys;
}

task::Task<void> DressupAssets::LoadAssetsAsync(std::shared_ptr<DressupAssets> part) {
    if (!part || part->meshTemplate_) co_return;
    const std::string key = part->MeshKey();
    auto loaded = co_await Common::AssetCatalogSystem::AssetExtends::LoadCatalogAsset<engine::Template>(key);
    part->meshTemplate_ = std::move(loaded);
    if (part->meshTemplate_) engine::Debug::Log("Dressup: loaded " + key);
}

}  // namespace Selvora::Scripts::Dressup
