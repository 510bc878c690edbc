/*
 * Writes the purchase steps to the engine log as the router reports them. Failures to start or to
 * pay go out as errors, the other steps as plain lines. It keeps no state.
 */
#include "game/server/purchase/remote/Analyzer.h"

#include <string>

#include "platform/engine/log/Debug.h"

namespace DravoExtarnal::Purchase::Remote {

namespace {

// An id the store does not know has no title: the line then says so.
std::string TitleOf(const store::ProductPtr& product) {
    return product ? product->metadata.localizedTitle : std::string("(unknown product)");
}

std::string Describe(const Selvora::VxModule::Network::Response::ResultResponse& response) {
    // Absent fields print as nothing, so the line keeps its shape, as in "code:, status:5,
    // message:".
    return "code:" + response.Code().value_or("") + ", status:" + response.Status().value_or("") +
           ", message:" + response.Message().value_or("");
}

}  // namespace

void Analyzer::PurchaseTrial(const store::ProductPtr& product) { engine::Debug::Log("購入実行:" + TitleOf(product)); }

void Analyzer::BuyFailure(const BuyFailureException& exception) {
    engine::Debug::LogError(std::string("購入失敗：") + exception.what());
}

void Analyzer::PurchasingFailure(const store::ProductPtr& product, const PurchaseFailureResultException& exception) {
    (void)product;
    // The exception's text already holds the localised reason and its name, so the product is not
    // repeated.
    engine::Debug::LogError(std::string("課金処理失敗：") + exception.what());
}

void Analyzer::ReceiptSuccess(const store::ProductPtr& product, const std::string& receipt) {
    (void)receipt;
    engine::Debug::Log("レシート検証成功：" + TitleOf(product));
}

void Analyzer::ReceiptFailure(const Selvora::VxModule::Network::Response::ResultResponse& response) {
    // A plain line, because the router has already logged the failed send as an error.
    engine::Debug::Log("レシート検証失敗：" + Describe(response));
}

void Analyzer::BuySuccess(const store::ProductPtr& product) { engine::Debug::Log("購入完了:" + TitleOf(product)); }

}  // namespace DravoExtarnal::Purchase::Remote
