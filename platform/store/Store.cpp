/*
 * Plays a purchase service from scripts: configuration calls fill the catalogue and outcome
 * queues, and initialisation and purchase requests schedule their answers on the frame scheduler.
 * When its frame comes, an answer goes to the listener, which is held weakly and must still be
 * alive. A successful purchase becomes a pending transaction and stays one until it is confirmed,
 * either by the listener's Complete answer or by a direct call. Products exist only after a
 * successful initialisation, which must precede any purchase.
 */
#include "platform/store/Store.h"

#include <boost/json.hpp>

#include "platform/lang/Exceptions.h"
#include "platform/rx/schedulers/FrameScheduler.h"

namespace store {

// Scans in definition order, so the first of two products with equal ids wins.
ProductPtr ProductCollection::WithID(const std::string& id) const {
    for (const auto& product : products_) {
        if (product->id == id) return product;
    }
    return nullptr;
}

Store& Store::Instance() {
    static Store store;
    return store;
}

void Store::Reset() { Instance() = Store(); }

// Replaces an earlier entry with the same id. The catalogue is read when an initialisation
// succeeds, so products already built keep their old title, price and availability.
void Store::AddCatalogProduct(const std::string& id, const std::string& localizedTitle, bool available,
                              const std::string& localizedPriceString) {
    catalog_[id] = CatalogEntry{localizedTitle, available, localizedPriceString};
}

// The delay is read when Initialize is called, but success and reason only at delivery, so a
// change made in between still affects an initialisation under way.
void Store::ScriptInitialization(bool succeeds, int afterFrames, InitializationFailureReason reason) {
    initSucceeds_ = succeeds;
    initAfterFrames_ = afterFrames;
    initFailure_ = reason;
}

void Store::ScriptPurchase(const std::string& productId, PurchaseOutcome outcome) {
    scripts_[productId].push_back(outcome);
}

void Store::ScriptNextPurchase(PurchaseOutcome outcome) { nextScripts_.push_back(outcome); }

void Store::SimulateRestart() {
    // Deliveries already scheduled carry the old number and do nothing when their frame comes.
    // Catalogue, scripts, record and transaction numbering carry over.
    ++generation_;
    listener_.reset();
    initialized_ = false;
    products_ = ProductCollection();
}

void Store::Deliver(int afterFrames, std::function<void()> action) {
    auto* scheduler = rx::FrameScheduler::Current();
    if (scheduler == nullptr) throw lang::InvalidOperationException("the store delivers on the frame loop: no engine runs");
    const auto generation = generation_;
    // At least one frame ahead, so no result arrives inside the call that asked for it: at frame
    // 10, a delay of 0 or 1 gives frame 11 and a delay of 3 gives frame 13.
    scheduler->AtFrame(scheduler->Clock().FrameCount + std::max(1, afterFrames), rx::FramePhase::Update,
                       [this, generation, action = std::move(action)] {
                           if (generation == generation_) action();
                       });
}

void Store::Initialize(std::shared_ptr<IStoreListener> listener, const std::vector<ProductDefinition>& definitions) {
    listener_ = listener;
    record_.initializedWith.clear();
    ++record_.initializations;
    for (const auto& definition : definitions) record_.initializedWith.push_back(definition.id);
    Deliver(initAfterFrames_, [this, definitions] {
        auto listener = listener_.lock();
        if (!listener) return;
        if (!initSucceeds_) {
            listener->OnInitializeFailed(initFailure_);
            return;
        }
        products_ = ProductCollection();
        for (const auto& definition : definitions) {
            auto product = std::make_shared<Product>();
            product->id = definition.id;
            product->type = definition.type;
            // An id missing from the catalogue still yields a product, but an unavailable one with
            // empty title and price.
            const auto entry = catalog_.find(definition.id);
            product->availableToPurchase = entry != catalog_.end() && entry->second.available;
            if (entry != catalog_.end()) {
                product->metadata.localizedTitle = entry->second.title;
                product->metadata.localizedPriceString = entry->second.price;
            }
            products_.products_.push_back(product);
        }
        // Set before the callback, because the listener may start a purchase from inside it and
        // InitiatePurchase throws while this is false.
        initialized_ = true;
        listener->OnInitialized(*this, *this);
        // Purchases an earlier run left pending are offered again.
        const auto pending = pending_;
        for (const auto& product : pending) {
            // The listener's own code may restart the store or initialise it with another
            // listener; the rest is then no longer this listener's to process.
            if (listener_.lock() != listener) break;
            if (listener->ProcessPurchase(product) == PurchaseProcessingResult::Complete) {
                ConfirmPendingPurchase(product);
            }
        }
    });
}

// Payload is itself a string. For Android it holds serialized JSON whose "json" field is
// serialized once more, so a reader parses three times to reach the order id, "order-1" for
// transaction "1".
std::string Store::ReceiptFor(const Product& product, const std::string& transaction) const {
    boost::json::object receipt;
    if (platform_ == engine::RuntimePlatform::Android) {
        boost::json::object data{{"orderId", "order-" + transaction},
                                 {"productId", product.id},
                                 {"purchaseToken", "purchase-token-" + transaction}};
        boost::json::object payload{{"json", boost::json::serialize(data)}, {"signature", "signature-" + transaction}};
        receipt = {{"Store", "GooglePlay"}, {"TransactionID", transaction}, {"Payload", boost::json::serialize(payload)}};
    } else if (platform_ == engine::RuntimePlatform::IPhonePlayer) {
        receipt = {{"Store", "AppleAppStore"}, {"TransactionID", transaction}, {"Payload", "app-receipt-" + transaction}};
    } else {
        receipt = {{"Store", "fake"}, {"TransactionID", transaction}, {"Payload", "simulated-" + transaction}};
    }
    return boost::json::serialize(receipt);
}

void Store::Purchased(const ProductPtr& product, bool loseId) {
    auto listener = listener_.lock();
    if (!listener) return;
    // A copy, so the listed product keeps its id and gains no receipt, and each purchase has its
    // own transaction.
    auto bought = std::make_shared<Product>(*product);
    bought->transactionID = std::to_string(nextTransaction_++);
    bought->hasReceipt = true;
    bought->receipt = ReceiptFor(*bought, bought->transactionID);
    // Cleared only after the receipt is built, so an Android receipt still names the product.
    if (loseId) bought->id.clear();
    // Listed before the listener is asked, so that a confirmation made inside ProcessPurchase
    // finds it.
    pending_.push_back(bought);
    if (listener->ProcessPurchase(bought) == PurchaseProcessingResult::Complete) ConfirmPendingPurchase(bought);
}

void Store::InitiatePurchase(const ProductPtr& product, const std::optional<std::string>& developerPayload) {
    if (!initialized_) throw lang::InvalidOperationException("the store is not initialised");
    if (!product) throw lang::ArgumentNullException("product");
    record_.purchasesStarted.push_back(product->id);
    record_.payloads.push_back(developerPayload);
    // Chosen now rather than at delivery, so purchases take outcomes in the order they start. The
    // product's own queue goes first, then the shared one, then the default: success after one
    // frame. A used-up queue stays in the map empty, hence the empty check.
    PurchaseOutcome outcome;
    auto script = scripts_.find(product->id);
    if (script != scripts_.end() && !script->second.empty()) {
        outcome = script->second.front();
        script->second.erase(script->second.begin());
    } else if (!nextScripts_.empty()) {
        outcome = nextScripts_.front();
        nextScripts_.erase(nextScripts_.begin());
    }
    Deliver(outcome.afterFrames, [this, product, outcome] {
        auto listener = listener_.lock();
        if (!listener) return;
        switch (outcome.kind) {
            case PurchaseOutcome::Kind::Success:
                Purchased(product, outcome.loseProductId);
                break;
            case PurchaseOutcome::Kind::Failure:
                listener->OnPurchaseFailed(product, outcome.reason);
                break;
            case PurchaseOutcome::Kind::Duplicate:
                listener->OnPurchaseFailed(product, PurchaseFailureReason::DuplicateTransaction);
                break;
        }
    });
}

void Store::ConfirmPendingPurchase(const ProductPtr& product) {
    if (!product) return;
    for (auto it = pending_.begin(); it != pending_.end(); ++it) {
        // Matched by transaction id, not by pointer or product id, so a copy or a product with a
        // lost id still finds its purchase.
        if ((*it)->transactionID == product->transactionID) {
            record_.confirmedTransactions.push_back(product->transactionID);
            pending_.erase(it);
            return;
        }
    }
    // A duplicate transaction is confirmed by a product that carries no pending transaction.
    record_.confirmedTransactions.push_back(product->transactionID);
}

}  // namespace store
