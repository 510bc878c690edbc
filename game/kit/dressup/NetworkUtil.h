#pragma once

#include <cstdint>

#include "game/server/response/DressIndexResponse.h"
#include "platform/rx/observables/Observable.h"

namespace Selvora::Scripts::Dressup {

class Dressup;

// The server's costumes for an outfit.
class NetworkUtil {
public:
    NetworkUtil() = delete;

    // The dress index of one costume ("api/dresses/index"), with the loading dialog. The answer
    // pipeline is the caller's.
    static rx::Observable<VxModule::Network::Response::DressIndexResponse> Request3dParams(std::int32_t avatarId);
    // The same for the default costume.
    static rx::Observable<VxModule::Network::Response::DressIndexResponse> Request3dParams();

    // Puts each costume of the answer in the slot its category names (the text before the first
    // "/"): "Skin" the body, "Tops", "Bottoms", "Shoes" their parts; "Accessories" are collected
    // and, when there is one or more, replace the accessory list. Any other category, or one
    // without "/", throws lang::NotImplementedException; the costumes before it stay on. Hair,
    // face and the model name are the caller's.
    static void Wear(Dressup& dressup, const VxModule::Network::Response::DressIndexResponse& response);
};

}  // namespace Selvora::Scripts::Dressup
