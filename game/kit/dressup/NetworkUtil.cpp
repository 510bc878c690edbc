/*
 * Fetches the dress index of a costume from the server and turns each costume in the answer into a
 * part of an outfit. Requesting and wearing are separate steps: the caller subscribes to the
 * request and hands its answer to Wear. Wear makes new parts that hold no template yet, so the
 * model changes only with the outfit's next Reload.
 */
#include "game/kit/dressup/NetworkUtil.h"

#include <string>
#include <utility>
#include <vector>

#include "framework/core/container/DiExtends.h"
#include "game/kit/dressup/Dressup.h"
#include "game/data/utility/Nuvela.h"
#include "game/server/apis/Api.h"
#include "game/server/apis/dresses/IndexRequest.h"
#include "platform/lang/Exceptions.h"

namespace Selvora::Scripts::Dressup {

namespace {
using VxModule::Network::Apis::Dresses::IndexRequest;
using VxModule::Network::Response::Costume;
using VxModule::Network::Response::DressIndexResponse;
}  // namespace

rx::Observable<DressIndexResponse> NetworkUtil::Request3dParams(std::int32_t avatarId) {
    auto& api = Dravo::Di::DiExtends::GetManager<VxModule::Network::Apis::Api>(nullptr);
    return api.Provided().Dress().IndexAsObservable(IndexRequest(Utility::Nuvela::RequestBase(), avatarId));
}

rx::Observable<DressIndexResponse> NetworkUtil::Request3dParams() {
    return Request3dParams(IndexRequest::DefaultCostumeId);
}

void NetworkUtil::Wear(Dressup& dressup, const DressIndexResponse& response) {
    // Checked before any slot is touched. An empty list passes and leaves the outfit as it is.
    if (!response.Costumes()) throw lang::NullReferenceException("NetworkUtil: the answer has no costumes.");
    std::vector<DressupPart> accessories;
    // Slots are filled as the loop runs, so of two costumes of one kind, other than accessories,
    // the later one stays.
    for (const Costume& costume : *response.Costumes()) {
        std::vector<std::string> materials;
        if (costume.materialPaths())
            for (const auto& path : *costume.materialPaths()) materials.push_back(path.value_or(""));
        auto part = std::make_shared<DressupAssets>(costume.avatarID(), costume.meshPath().value_or(""),
                                                    std::move(materials));
        const std::string& category = costume.Category();
        const auto slash = category.find('/');
        if (slash == std::string::npos)
            throw lang::NotImplementedException("NetworkUtil: the costume category \"" + category + "\" has no kind.");
        // "Tops/Shirt" gives "Tops"; "/Shirt" gives an empty kind, which ends in the last branch.
        const std::string kind = category.substr(0, slash);
        if (kind == "Skin") {
            dressup.BodyParts = std::move(part);
        } else if (kind == "Tops") {
            dressup.TopsParts = std::move(part);
        } else if (kind == "Bottoms") {
            dressup.BottomsParts = std::move(part);
        } else if (kind == "Shoes") {
            dressup.ShoesParts = std::move(part);
        } else if (kind == "Accessories") {
            accessories.push_back(std::move(part));
        } else {
            throw lang::NotImplementedException("NetworkUtil: no outfit slot for the costume kind \"" + kind + "\".");
        }
    }
    // Reached only when every costume has found its place; a throw above leaves the earlier
    // accessory list on.
    if (!accessories.empty()) dressup.AccessoryParts = std::move(accessories);
}

}  // namespace Selvora::Scripts::Dressup
