#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/device/RuntimePlatform.h"

// The in-app purchase service, headless: a process-wide store that a test configures and scripts.
// Every result reaches the listener on the main thread, in the Update phase of a scripted frame of
// the running engine. Purchases the listener answers "pending" stay with the store, across a
// simulated restart, and are offered again at the next initialisation.
namespace store {

enum class ProductType { Consumable, NonConsumable, Subscription };

// Numbered as the service reports them.
enum class PurchaseFailureReason {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseProcessingResult { Complete, Pending };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

struct ProductMetadata {
    std::string localizedTitle;
    std::string localizedPriceString;  // the price as the store shows it in the player's currency
};

class Product {
public:
    std::string id;  // empty: the service lost the product's identity
    ProductType type = ProductType::Consumable;
    ProductMetadata metadata;
    bool availableToPurchase = true;
    bool hasReceipt = false;
    std::string receipt;        // the platform's receipt JSON once purchased
    std::string transactionID;  // empty until purchased
};
using ProductPtr = std::shared_ptr<Product>;

class ProductCollection {
public:
    // Null when no configured product has the id.
    ProductPtr WithID(const std::string& id) const;
    const std::vector<ProductPtr>& all() const { return products_; }

private:
    friend class Store;
    std::vector<ProductPtr> products_;
};

class IStoreController {
public:
    virtual ~IStoreController() = default;
    virtual const ProductCollection& products() const = 0;
    // Starts a purchase; the outcome comes later through the listener.
    virtual void InitiatePurchase(const ProductPtr& product, const std::optional<std::string>& developerPayload) = 0;
    // The purchase is consumed: the store offers it no more.
    virtual void ConfirmPendingPurchase(const ProductPtr& product) = 0;
};

class IExtensionProvider {
public:
    virtual ~IExtensionProvider() = default;
};

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const ProductPtr& product) = 0;
    virtual void OnPurchaseFailed(const ProductPtr& product, PurchaseFailureReason reason) = 0;
    virtual void OnInitialized(IStoreController& controller, IExtensionProvider& extensions) = 0;
};

// What a scripted purchase does.
struct PurchaseOutcome {
    enum class Kind { Success, Failure, Duplicate };
    Kind kind = Kind::Success;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;  // Failure only
    int afterFrames = 1;
    bool loseProductId = false;  // Success delivered with a product whose id is empty
};

// A record of what the store was asked to do, for the tests.
struct StoreRecord {
    std::vector<std::string> initializedWith;                // product ids of the latest initialisation
    int initializations = 0;                                 // times Initialize was asked
    std::vector<std::string> purchasesStarted;               // product ids, in order
    std::vector<std::optional<std::string>> payloads;        // developer payloads, beside them
    std::vector<std::string> confirmedTransactions;          // transaction ids, in order
};

class Store final : public IStoreController, public IExtensionProvider {
public:
    // The process-wide store. Reset() forgets everything, pending purchases included.
    static Store& Instance();
    static void Reset();

    // Configuration by the test (or the client's defaults).
    void AddCatalogProduct(const std::string& id, const std::string& localizedTitle, bool available = true,
                           const std::string& localizedPriceString = "");
    void SetPlatform(engine::RuntimePlatform platform) { platform_ = platform; }
    void ScriptInitialization(bool succeeds, int afterFrames = 1,
                              InitializationFailureReason reason = InitializationFailureReason::PurchasingUnavailable);
    // Outcomes consumed one per purchase of the id, in order; an unscripted purchase succeeds.
    void ScriptPurchase(const std::string& productId, PurchaseOutcome outcome);
    // The outcome of the next purchase of any id that has none scripted of its own: a player who
    // picks the product from the screen knows no id.
    void ScriptNextPurchase(PurchaseOutcome outcome);
    // The process ends: the listener and the initialisation are gone, pending purchases stay.
    void SimulateRestart();

    // The service side.
    void Initialize(std::shared_ptr<IStoreListener> listener, const std::vector<ProductDefinition>& products);
    const ProductCollection& products() const override { return products_; }
    void InitiatePurchase(const ProductPtr& product, const std::optional<std::string>& developerPayload) override;
    void ConfirmPendingPurchase(const ProductPtr& product) override;

    const StoreRecord& Record() const { return record_; }
    std::size_t PendingCount() const { return pending_.size(); }
    bool IsInitialized() const { return initialized_; }

private:
    Store() = default;
    void Deliver(int afterFrames, std::function<void()> action);
    void Purchased(const ProductPtr& product, bool loseId);
    std::string ReceiptFor(const Product& product, const std::string& transaction) const;

    struct CatalogEntry {
        std::string title;
        bool available = true;
        std::string price;
    };
    std::map<std::string, CatalogEntry> catalog_;
    std::map<std::string, std::vector<PurchaseOutcome>> scripts_;
    std::vector<PurchaseOutcome> nextScripts_;
    bool initSucceeds_ = true;
    int initAfterFrames_ = 1;
    InitializationFailureReason initFailure_ = InitializationFailureReason::PurchasingUnavailable;
    engine::RuntimePlatform platform_ = engine::RuntimePlatform::Android;
    std::weak_ptr<IStoreListener> listener_;
    ProductCollection products_;
    std::vector<ProductPtr> pending_;  // purchased, answered "pending", not yet confirmed
    bool initialized_ = false;
    std::int64_t nextTransaction_ = 1;
    std::uint64_t generation_ = 0;     // restarts drop deliveries scheduled before them
    StoreRecord record_;
};

}  // namespace store
