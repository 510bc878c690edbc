/*
 * Maps a master identifier to the store's product id; with the defaults "club.gem" becomes
 * "club.an.gem" on Android.
 */
#include "game/server/purchase/PurchaseSettings.h"

#include "platform/engine/device/Application.h"

namespace DravoExtarnal::Purchase {

std::string PurchaseSettings::StoreProductId(const std::string& masterIdentifier) const {
    if (engine::Application::Current().platform() != engine::RuntimePlatform::Android) return masterIdentifier;
    std::string id = masterIdentifier;
    // An empty base would match at position 0 and prefix the id.
    if (BaseIdentifier.empty()) return id;
    if (const auto at = id.find(BaseIdentifier); at != std::string::npos) id.replace(at, BaseIdentifier.size(), AndroidIdentifier);
    return id;
}

}  // namespace DravoExtarnal::Purchase
