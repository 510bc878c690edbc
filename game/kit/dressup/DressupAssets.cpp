#include "game/kit/dressup/DressupAssets.h"

#include <exception>

#include "framework/core/assets/AssetExtends.h"
#include "platform/assets/Catalog.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/resources/TextAsset.h"
#include "platform/lang/Exceptions.h"
#include "platform/task/WhenAll.h"

namespace Selvora::Scripts::Dressup {

namespace {
using Common::AssetCatalogSystem::AssetExtends;

// A material that cannot be had or read leaves its slot empty.
using Slots = std::vector<std::shared_ptr<const avatar::Material>>;

// Held by each load, since a failed sibling ends the wait while the others run on.
task::Task<void> LoadMaterial(std::string key, std::shared_ptr<Slots> slots, std::size_t index) {
    auto text = co_await AssetExtends::LoadCatalogAsset<engine::TextAsset>(key);
    if (!text) co_return;
    try {
        (*slots)[index] = avatar::Material::Parse(text->name, text->text);
    } catch (const std::exception& e) {
        engine::Debug::LogError("Dressup: the material " + key + " cannot be read: " + e.what());
    }
}
}  // namespace

task::Task<void> DressupAssets::LoadTemplate(std::shared_ptr<DressupAssets> part, std::string key) {
    // A character or costume of another world may name a model this build does not ship: one
    // warning, and the part stays without its model as a failed load leaves it.
    if (const assets::Catalog* catalog = assets::Catalog::TryCurrent(); catalog && !catalog->Holds(key)) {
        engine::Debug::LogWarning("Dressup: " + key + " has no sample content: " + key.substr(key.rfind('/') + 1));
        co_return;
    }
    auto loaded = co_await AssetExtends::LoadCatalogAsset<engine::Template>(key);
    part->meshTemplate_ = std::move(loaded);
    if (part->meshTemplate_) engine::Debug::Log("Dressup: loaded " + key);
}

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
    const std::vector<std::string> materialKeys = part->MaterialKeys();
    // The template and every material are asked for at once.
    std::vector<task::Task<void>> loads;
    loads.push_back(LoadTemplate(part, key));
    auto materials = std::make_shared<Slots>(materialKeys.size());
    for (std::size_t i = 0; i < materialKeys.size(); ++i) loads.push_back(LoadMaterial(materialKeys[i], materials, i));
    co_await task::WhenAll(std::move(loads));
    if (materialKeys.empty()) co_return;
    if (!part->meshTemplate_)
        throw lang::NullReferenceException("Dressup: no model at " + key + " to wear its materials");
    part->materials_ = std::move(*materials);
    std::string names;
    for (const auto& material : part->materials_) names += (names.empty() ? "" : ", ") + (material ? material->Name : "(none)");
    engine::Debug::Log("Dressup: materials of " + key + ": " + names);
}

}  // namespace Selvora::Scripts::Dressup
