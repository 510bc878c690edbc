#pragma once

#include <string>

#include "game/server/purchase/BuyFailureException.h"
#include "game/server/purchase/PurchaseFailureResultException.h"
#include "game/server/response/ResultResponse.h"
#include "platform/store/Store.h"

namespace DravoExtarnal::Purchase {

// Told of each step of a purchase.
class IAnalyzer {
public:
    virtual ~IAnalyzer() = default;
    // `product` is null for an id the store does not know.
    virtual void PurchaseTrial(const store::ProductPtr& product) = 0;
    virtual void BuyFailure(const BuyFailureException& exception) = 0;
    virtual void PurchasingFailure(const store::ProductPtr& product, const PurchaseFailureResultException& exception) = 0;
    virtual void ReceiptSuccess(const store::ProductPtr& product, const std::string& receipt) = 0;
    virtual void ReceiptFailure(const Selvora::VxModule::Network::Response::ResultResponse& response) = 0;
    virtual void BuySuccess(const store::ProductPtr& product) = 0;
};

}  // namespace DravoExtarnal::Purchase
