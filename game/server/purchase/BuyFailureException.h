#pragma once

#include <string>

#include "game/server/purchase/BuyFailureReason.h"
#include "platform/lang/Exceptions.h"

namespace DravoExtarnal::Purchase {

// A purchase that could not be started; the store was not involved. The message is the player's
// rich text, "{0}\n<size=44>({1})</size>": the localised text of the reason's key, then its name.
class BuyFailureException : public lang::Exception {
public:
    explicit BuyFailureException(BuyFailureReason reason);

    BuyFailureReason Reason() const { return reason_; }

    // {0} of the message: the key named like the reason, "UnsupportPurchase" for NotSupported,
    // "UnknownError" outside the enumeration, and two sized lines for NetworkUnavailable.
    static std::string ReasonText(BuyFailureReason reason);

private:
    BuyFailureReason reason_;
};

}  // namespace DravoExtarnal::Purchase
