#pragma once

#include <string>

#include "platform/lang/Exceptions.h"
#include "platform/store/Store.h"

namespace DravoExtarnal::Purchase {

// The store ended a purchase without a product (its reason 0 to 7), or the game refused one it
// cannot credit. The message is the player's rich text, "{0}\n<size=44>({1})</size>".
class PurchaseFailureResultException : public lang::Exception {
public:
    PurchaseFailureResultException(store::ProductPtr product, store::PurchaseFailureReason reason);

    // May be null: a purchase refused before the store knew the product.
    const store::ProductPtr& Product() const { return product_; }
    store::PurchaseFailureReason Reason() const { return reason_; }

    // The language key of a store reason: "PurchaseUnavailable" ... "UnknownError"; above 7
    // "UnknownError".
    static std::string ReasonKey(store::PurchaseFailureReason reason);
    // The store's name of the reason (its number outside 0 to 7).
    static std::string ReasonName(store::PurchaseFailureReason reason);

private:
    store::ProductPtr product_;
    store::PurchaseFailureReason reason_;
};

}  // namespace DravoExtarnal::Purchase
