/*
 * Composes the player's text when a purchase exception is constructed, so what() keeps the
 * language in force at that moment. Buy failures and store failures share one two-part format, a
 * localised sentence over a small reason name; an initialisation failure carries the bare name of
 * its state. The lookups run inside the base class initialiser, before the object's own members
 * exist, so they work from the reason passed in.
 */
#include <array>
#include <utility>

#include "game/server/purchase/BuyFailureException.h"
#include "game/server/purchase/InitializeFailureException.h"
#include "game/server/purchase/PurchaseFailureResultException.h"
#include "game/server/purchase/Utilities.h"

namespace DravoExtarnal::Purchase {

namespace {

std::string Message(const std::string& reasonText, const std::string& reasonName) {
    return reasonText + "\n<size=44>(" + reasonName + ")</size>";
}

// Both tables are indexed by the number of the store's reason, so their rows must keep that order
// and stay in step: index 4 gives the key "PurchaseCanceled" and the name "UserCancelled".
constexpr std::array<const char*, 8> kStoreKeys{"PurchaseUnavailable", "PurchasePending",  "ProductUnavailable",
                                                "InvalidSignature",    "PurchaseCanceled", "PaymentRefused",
                                                "DuplicatePurchase",   "UnknownError"};
constexpr std::array<const char*, 8> kStoreNames{"PurchasingUnavailable", "ExistingPurchasePending",
                                                 "ProductUnavailable",    "SignatureInvalid",
                                                 "UserCancelled",         "PaymentDeclined",
                                                 "DuplicateTransaction",  "Unknown"};

// The unsigned cast turns a negative reason into a huge index, so the callers' single size
// comparison covers both ends.
std::size_t StoreIndex(store::PurchaseFailureReason reason) { return static_cast<std::size_t>(reason); }

}  // namespace

std::string BuyFailureException::ReasonText(BuyFailureReason reason) {
    switch (reason) {
        case BuyFailureReason::NetworkUnavailable:
            return "<size=56>" + Utilities::SetText("ConnectionError") + "</size>" + "\n\n<size=46>" +
                   Utilities::SetText("ConnectionConfirm") + "</size>";
        case BuyFailureReason::NotSupported: return Utilities::SetText("UnsupportPurchase");
        case BuyFailureReason::None:
        case BuyFailureReason::NotInitialization:
        case BuyFailureReason::Initializing:
        case BuyFailureReason::UnknownItem:
        case BuyFailureReason::NotReceiveMessage:
        case BuyFailureReason::Unknown: return Utilities::SetText(Dravo::EnumName(reason));
    }
    // Reached by a value outside the enumeration. The switch has no default, which lets a compiler
    // warn when a new reason lacks a case.
    return Utilities::SetText("UnknownError");
}

BuyFailureException::BuyFailureException(BuyFailureReason reason)
    : lang::Exception(Message(ReasonText(reason), Dravo::EnumName(reason))), reason_(reason) {}

std::string PurchaseFailureResultException::ReasonKey(store::PurchaseFailureReason reason) {
    const std::size_t index = StoreIndex(reason);
    return index < kStoreKeys.size() ? kStoreKeys[index] : "UnknownError";
}

std::string PurchaseFailureResultException::ReasonName(store::PurchaseFailureReason reason) {
    const std::size_t index = StoreIndex(reason);
    // A reason of 9 shows the "UnknownError" text with "(9)" beneath it.
    return index < kStoreNames.size() ? kStoreNames[index] : std::to_string(static_cast<int>(reason));
}

PurchaseFailureResultException::PurchaseFailureResultException(store::ProductPtr product,
                                                               store::PurchaseFailureReason reason)
    : lang::Exception(Message(Utilities::SetText(ReasonKey(reason)), ReasonName(reason))), product_(std::move(product)),
      reason_(reason) {}

InitializeFailureException::InitializeFailureException(InitializeState state)
    : lang::Exception(Dravo::EnumName(state)), state_(state) {}

}  // namespace DravoExtarnal::Purchase
