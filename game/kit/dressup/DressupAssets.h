#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/avatar/model/Material.h"
#include "platform/engine/resources/Template.h"
#include "platform/task/Task.h"

namespace Selvora::Scripts::Dressup {

// One part of an outfit: the costume it belongs to and the catalogue keys of its model and
// materials, relative to MeshDir and MaterialDir. A part is replaced whole, never edited, so a
// template loaded into it is reused as long as the outfit keeps this part.
class DressupAssets {
public:
    static constexpr std::string_view MeshDir = "Assets/SelvoraProject/Resources_moved/Dressup/3dParts/";
    static constexpr std::string_view MaterialDir = "Assets/SelvoraProject/Resources_moved/Dressup/SrcMaterials/";

    // An empty part, not in use.
    DressupAssets() = default;
    // A part of its model alone (face, hair).
    explicit DressupAssets(std::string meshKey) : meshKey(std::move(meshKey)), isReady(true) {}
    DressupAssets(std::int32_t avatarID, std::string meshKey, std::vector<std::string> materialKeys)
        : avatarID(avatarID), meshKey(std::move(meshKey)), materialKeys(std::move(materialKeys)), isReady(true) {}
    DressupAssets(std::int32_t avatarID, std::string meshKey, std::string materialKey)
        : DressupAssets(avatarID, std::move(meshKey), std::vector<std::string>{std::move(materialKey)}) {}

    std::int32_t avatarID = 0;
    std::optional<std::string> meshKey;
    std::optional<std::vector<std::string>> materialKeys;

    bool IsReady() const { return isReady; }
    std::string MeshKey() const { return std::string(MeshDir) + meshKey.value_or(""); }
    std::vector<std::string> MaterialKeys() const;
    const std::shared_ptr<const engine::Template>& MeshTemplate() const { return meshTemplate_; }
    // In key order; a material the catalogue could not supply leaves its slot null. Empty for a
    // part without material keys, whose instances keep the template's own.
    const std::vector<std::shared_ptr<const avatar::Material>>& Materials() const { return materials_; }

    // Loads the model's template and then its materials, all at once, from the catalogue; a part
    // that holds a template is not loaded again. The template is the catalogue's, shared and left
    // as supplied: the materials go on the instances made for this part (Dressup). A template the
    // catalogue cannot supply leaves the part without one, and with material keys fails the load
    // with lang::NullReferenceException. The part is held by the load, so it may be replaced on
    // the outfit meanwhile.
    static task::Task<void> LoadAssetsAsync(std::shared_ptr<DressupAssets> part);

private:
    static task::Task<void> LoadTemplate(std::shared_ptr<DressupAssets> part, std::string key);

    bool isReady = false;
    std::shared_ptr<const engine::Template> meshTemplate_;
    std::vector<std::shared_ptr<const avatar::Material>> materials_;
};

using DressupPart = std::shared_ptr<DressupAssets>;

}  // namespace Selvora::Scripts::Dressup
