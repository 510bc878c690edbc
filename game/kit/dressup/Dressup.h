#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "game/kit/dressup/DressupAssets.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace Selvora::Scripts::Dressup {

// The outfit of one 3D character and the model built from it under this object: a hair, a face
// and a body, the costume pieces (tops, bottoms, shoes) and any number of accessories. Callers
// fill the outfit (the stored one, or the server's costumes) and then Reload.
class Dressup : public engine::Component {
public:
    DressupPart HairParts = std::make_shared<DressupAssets>();
    DressupPart FaceParts = std::make_shared<DressupAssets>();
    DressupPart BodyParts = std::make_shared<DressupAssets>();
    DressupPart TopsParts = std::make_shared<DressupAssets>();
    DressupPart BottomsParts = std::make_shared<DressupAssets>();
    DressupPart ShoesParts = std::make_shared<DressupAssets>();
    std::vector<DressupPart> AccessoryParts;
    // The character's model name; it names the face and hair models. None after a clear.
    std::optional<std::string> ModelName;
    // Chosen as a whole set rather than piece by piece; a clear leaves it as it is.
    bool IsSetType = true;

    // Hair, face, body, tops, bottoms, shoes, then the accessories in order.
    std::vector<DressupPart> Assets() const;
    // The costume id of each of Assets, 0 for an empty part.
    std::vector<std::int32_t> CostumeIDs() const;

    // Every part empty, no accessories, no model name.
    void ClearCoordinate();

    // The body instance of the last assembly, with every other part under it; null before one.
    engine::GameObject* BodyRoot() const { return bodyRoot_.Get(); }

    // The catalogue keys of the bodies, relative to DressupAssets::MeshDir and MaterialDir.
    static constexpr std::string_view FlatBodyKey = "Costumes/Skin/Body/female_socks_flat.model";
    static constexpr std::string_view AngledBodyKey = "Costumes/Skin/Body/female_socks_angled.model";
    static constexpr std::string_view DefaultBodyMaterialKey = "Skin/Body/Female_Underwear_Body.asset";

    // Rebuilds the model under this object. The previous model goes at once; face and hair are
    // taken anew from the model name; the shoes load first, since they pick the body (angled
    // under shoes whose ShoeDressupParams say so, else flat), whose materials are the skin's or
    // the underwear; then every other part in use loads at the same time. Once all have arrived
    // the body is instantiated (BodyRoot), each part is put under it keeping its world pose (its
    // "skelton" raised by 0.02 under angled shoes, the shoes' own excepted) and wears its own
    // materials, and BoneLinker links the skeletons.
    // Fails, with the previous model gone: lang::InvalidOperationException before any load
    // without a model name; lang::NullReferenceException for shoes without a template, for a part
    // with material keys whose template is missing (both before anything is instantiated), and at
    // a part without a template (the parts made before it stay); lang::InvalidOperationException
    // for shoes without ShoeDressupParams; BoneLinker's errors after instantiation. Ends as
    // canceled when the token was canceled during the loads (the one check), when this object
    // went meanwhile, or when a later reload has started: only the latest reload builds a model.
    task::Task<void> Reload(task::CancellationToken cancellation = {});

protected:
    void Awake() override;

private:
    static task::Task<void> ReloadAsync(engine::Handle<Dressup> self, std::uint64_t reload,
                                        task::CancellationToken cancellation);
    // Null when a later reload has started or this object is gone.
    static Dressup* Current(const engine::Handle<Dressup>& self, std::uint64_t reload);
    void Instantiate(bool angled);

    std::uint64_t reloads_ = 0;
    engine::Handle<engine::GameObject> bodyRoot_;
};

}  // namespace Selvora::Scripts::Dressup
