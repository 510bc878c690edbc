#pragma once

#include "game/server/purchase/IAnalyzer.h"

namespace DravoExtarnal::Purchase::Remote {

// One line in the engine log per step. A line names the product by its localised title only:
// receipts never reach the log.
class Analyzer final : public IAnalyzer {
public:
    void PurchaseTrial(const store::ProductPtr& product) override;
    void BuyFailure(const BuyFailureException& exception) override;
    void PurchasingFailure(const store::ProductPtr& product, const PurchaseFailureResultException& exception) override;
    void ReceiptSuccess(const store::ProductPtr& product, const std::string& receipt) override;
    void ReceiptFailure(const Selvora::VxModule::Network::Response::ResultResponse& response) override;
    void BuySuccess(const store::ProductPtr& product) override;
};

}  // namespace DravoExtarnal::Purchase::Remote
