#pragma once

#include <string>

namespace DravoExtarnal::Purchase {

// One product id under the names of each store; only ProductId reaches the store's configuration.
struct PurchaseProduct {
    std::string ProductId;
    std::string EditorName;
    std::string AppleAppStoreName;
    std::string GooglePlayName;

    static PurchaseProduct Create(const std::string& name) { return {name, name, name, name}; }
};

}  // namespace DravoExtarnal::Purchase
