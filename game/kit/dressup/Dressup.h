#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/kit/dressup/DressupAssets.h"
#include "platform/engine/objects/Component.h"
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

    // Rebuilds the model: the previous one goes at once, the face and hair are taken anew from the
    // model name, every part in use is loaded from the catalogue (all at the same time), and once
    // they have arrived the parts are instantiated under this object in the order of Assets.
    // Fails with lang::InvalidOperationException, before any load, without a model name, and
    // with lang::NullReferenceException at a part whose model the catalogue could not supply (the
    // parts made before it stay). Ends as canceled when the token was canceled during the loads,
    // when this object went meanwhile, or when a later reload has started: only the latest
    // reload builds a model.
    task::Task<void> Reload(task::CancellationToken cancellation = {});

protected:
    void Awake() override;

private:
    static task::Task<void> ReloadAsync(engine::Handle<Dressup> self, std::uint64_t reload,
                                        task::CancellationToken cancellation);
    void Instantiate();

    std::uint64_t reloads_ = 0;
};

}  // namespace Selvora::Scripts::Dressup
