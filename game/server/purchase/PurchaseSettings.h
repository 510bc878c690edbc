#pragma once

#include <string>

namespace DravoExtarnal::Purchase {

// The implementer's settings of the store purchase, set in the manager's hook template. The
// defaults are placeholders that match the sample master data's pack identifiers.
struct PurchaseSettings {
    // The application's base identifier, which the master's pack identifiers are named after, and
    // the Android store's variant that replaces it in the product ids there.
    std::string BaseIdentifier = "club";
    std::string AndroidIdentifier = "club.an";
    // A platform without a receipt check (neither Android nor the iPhone) completes purchases
    // without the server only when this asks for it; otherwise it sells nothing.
    bool UseSimulatedStore = false;

    // The store's product id of a master identifier on the running platform: on Android the first
    // occurrence of the base identifier is replaced by its Android variant.
    std::string StoreProductId(const std::string& masterIdentifier) const;
};

}  // namespace DravoExtarnal::Purchase
