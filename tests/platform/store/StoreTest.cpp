/*
 * Drives the scriptable store through a recording listener and checks the products, receipts,
 * pending purchases and failures it reports. A test sets up outcomes, initialises the store with a
 * listener and runs frames, because the answers arrive on later frames and not within the call.
 * The store is one shared instance, so the fixture resets it before and after each test. Purchases
 * go through the controller, which the listener has only once initialisation has succeeded.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "platform/store/Store.h"
#include "tests/support/EngineHarness.h"

namespace store {
namespace {

// Records what the store tells its listener, and answers purchases as scripted.
class Listener : public IStoreListener {
public:
    void OnInitializeFailed(InitializationFailureReason) override { ++initFailures; }
    // The answer is read at each call, so a test can change it between two purchases.
    PurchaseProcessingResult ProcessPurchase(const ProductPtr& product) override {
        processed.push_back(product);
        return answer;
    }
    void OnPurchaseFailed(const ProductPtr&, PurchaseFailureReason reason) override { failures.push_back(reason); }
    void OnInitialized(IStoreController& c, IExtensionProvider&) override { controller = &c; }

    // Belongs to the store. It stays null until initialisation succeeds, which tests use to see
    // whether that has happened.
    IStoreController* controller = nullptr;
    int initFailures = 0;
    std::vector<ProductPtr> processed;
    std::vector<PurchaseFailureReason> failures;
    // Pending keeps a purchase open until ConfirmPendingPurchase; Complete consumes it at once.
    PurchaseProcessingResult answer = PurchaseProcessingResult::Pending;
};

class StoreTest : public qx::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Store::Reset();
        // One product can be bought and has a price; the other cannot and has none, which covers
        // both cases.
        Store::Instance().AddCatalogProduct("pack.a", "Pack A", true, "¥120");
        Store::Instance().AddCatalogProduct("pack.b", "Pack B", false);
    }
    // Undoes SetUp in reverse order: the store goes while the engine is still there.
    void TearDown() override {
        Store::Reset();
        EngineTest::TearDown();
    }
    // One frame is enough when no delay has been scripted. Tests that need a delay or other
    // products initialise the store themselves.
    std::shared_ptr<Listener> Initialized() {
        auto listener = std::make_shared<Listener>();
        Store::Instance().Initialize(listener, {{"pack.a"}, {"pack.b"}});
        RunFrames(1);
        return listener;
    }
};

TEST_F(StoreTest, InitialisationDeliversProductsOnAScriptedFrameOrFails) {
    auto& store = Store::Instance();
    // The 3 is the number of frames to wait: after two the controller is still null, and the third
    // delivers it.
    store.ScriptInitialization(true, 3);
    auto listener = std::make_shared<Listener>();
    store.Initialize(listener, {{"pack.a"}, {"pack.b"}, {"unknown"}});
    RunFrames(2);
    EXPECT_EQ(listener->controller, nullptr);
    RunFrames(1);
    ASSERT_NE(listener->controller, nullptr);
    const auto& products = listener->controller->products();
    // All three requested ids are listed, even "unknown", which is not in the catalogue; it just
    // cannot be bought.
    ASSERT_EQ(products.all().size(), 3u);
    EXPECT_EQ(products.WithID("pack.a")->metadata.localizedTitle, "Pack A");
    EXPECT_EQ(products.WithID("pack.a")->metadata.localizedPriceString, "¥120");
    EXPECT_EQ(products.WithID("pack.b")->metadata.localizedPriceString, "") << "no price was given";
    EXPECT_EQ(products.WithID("unknown")->metadata.localizedPriceString, "") << "not in the catalogue";
    EXPECT_TRUE(products.WithID("pack.a")->availableToPurchase);
    EXPECT_FALSE(products.WithID("pack.b")->availableToPurchase);
    EXPECT_FALSE(products.WithID("unknown")->availableToPurchase);
    // An id that was never requested gives null, unlike "unknown" above.
    EXPECT_EQ(products.WithID("nothing"), nullptr);

    // The controller and product references taken above belong to the first run and are not used
    // past this point.
    Store::Reset();
    Store::Instance().ScriptInitialization(false);
    auto failing = std::make_shared<Listener>();
    Store::Instance().Initialize(failing, {{"pack.a"}});
    RunFrames(1);
    EXPECT_EQ(failing->initFailures, 1);
    EXPECT_FALSE(Store::Instance().IsInitialized());
}

TEST_F(StoreTest, ReceiptsTakeThePlatformsForm) {
    struct Case {
        engine::RuntimePlatform platform;
        bool payloadIsJsonWithPurchaseData;
    };
    for (const Case c : {Case{engine::RuntimePlatform::Android, true}, Case{engine::RuntimePlatform::IPhonePlayer, false}}) {
        // Each platform gets a fresh run, with the platform set before the store is initialised
        // and anything is bought.
        Store::Reset();
        Store::Instance().AddCatalogProduct("pack.a", "Pack A", true, "¥120");
        Store::Instance().SetPlatform(c.platform);
        auto listener = Initialized();
        listener->controller->InitiatePurchase(listener->controller->products().WithID("pack.a"), std::nullopt);
        RunFrames(1);
        ASSERT_EQ(listener->processed.size(), 1u);
        const auto receipt = boost::json::parse(listener->processed[0]->receipt).as_object();
        // Payload is a string inside the receipt. For Android that string is JSON again, and its
        // "json" field holds JSON text once more, so productId is reached only at the third parse.
        const std::string payload(receipt.at("Payload").as_string());
        if (c.payloadIsJsonWithPurchaseData) {
            const auto inner = boost::json::parse(payload).as_object();
            const auto data = boost::json::parse(inner.at("json").as_string()).as_object();
            EXPECT_EQ(data.at("productId").as_string(), "pack.a");
            EXPECT_TRUE(inner.contains("signature"));
        } else {
            EXPECT_FALSE(payload.empty());
        }
    }
}

TEST_F(StoreTest, PendingPurchasesSurviveARestartUntilConfirmed) {
    auto& store = Store::Instance();
    auto listener = Initialized();
    const auto product = listener->controller->products().WithID("pack.a");
    listener->controller->InitiatePurchase(product, std::string("payload"));
    RunFrames(1);
    ASSERT_EQ(listener->processed.size(), 1u);
    EXPECT_EQ(store.PendingCount(), 1u);
    ASSERT_EQ(store.Record().payloads.size(), 1u);
    EXPECT_EQ(store.Record().payloads[0], "payload");

    // The unconfirmed purchase outlives the restart, but the listener does not carry over: a new
    // one has to be initialised.
    store.SimulateRestart();
    auto next = std::make_shared<Listener>();
    store.Initialize(next, {{"pack.a"}});
    RunFrames(1);
    ASSERT_EQ(next->processed.size(), 1u) << "offered again at the next initialisation";
    // The same transaction id shows that this is the old purchase offered again and not a second
    // one.
    EXPECT_EQ(next->processed[0]->transactionID, listener->processed[0]->transactionID);

    next->controller->ConfirmPendingPurchase(next->processed[0]);
    EXPECT_EQ(store.PendingCount(), 0u);
    EXPECT_EQ(store.Record().confirmedTransactions, std::vector<std::string>{next->processed[0]->transactionID});
    // A second restart shows that confirming is final: the next listener is offered nothing.
    store.SimulateRestart();
    auto third = std::make_shared<Listener>();
    store.Initialize(third, {{"pack.a"}});
    RunFrames(1);
    EXPECT_TRUE(third->processed.empty());
}

TEST_F(StoreTest, ScriptedOutcomesInOrder) {
    auto& store = Store::Instance();
    // The 2 is the delay in frames, so there is no failure after the first frame and UserCancelled
    // arrives on the second. Outcomes for one product are used up in the order scripted, one per
    // purchase.
    store.ScriptPurchase("pack.a", {PurchaseOutcome::Kind::Failure, PurchaseFailureReason::UserCancelled, 2});
    store.ScriptPurchase("pack.a", {PurchaseOutcome::Kind::Duplicate});
    // The last flag makes the purchase arrive with an empty product id, as checked at the end.
    store.ScriptPurchase("pack.a", {PurchaseOutcome::Kind::Success, PurchaseFailureReason::Unknown, 1, true});
    auto listener = Initialized();
    const auto product = listener->controller->products().WithID("pack.a");
    listener->controller->InitiatePurchase(product, std::nullopt);
    RunFrames(1);
    EXPECT_TRUE(listener->failures.empty());
    RunFrames(1);
    listener->controller->InitiatePurchase(product, std::nullopt);
    RunFrames(1);
    EXPECT_EQ(listener->failures, (std::vector{PurchaseFailureReason::UserCancelled, PurchaseFailureReason::DuplicateTransaction}));
    // Has to be set before the third purchase, the only one that reaches ProcessPurchase.
    listener->answer = PurchaseProcessingResult::Complete;
    listener->controller->InitiatePurchase(product, std::nullopt);
    RunFrames(1);
    ASSERT_EQ(listener->processed.size(), 1u);
    EXPECT_TRUE(listener->processed[0]->id.empty());
    EXPECT_EQ(store.PendingCount(), 0u) << "answered complete: consumed at once";
}

// An outcome for the next purchase of any product goes to the first purchase without one of its
// own, once; a product's own outcome comes first.
TEST_F(StoreTest, TheNextPurchasesOutcomeGoesToWhicheverProductIsBoughtNext) {
    auto& store = Store::Instance();
    store.AddCatalogProduct("pack.c", "Pack C", true, "¥360");
    store.ScriptPurchase("pack.a", {PurchaseOutcome::Kind::Duplicate});
    store.ScriptNextPurchase({PurchaseOutcome::Kind::Failure, PurchaseFailureReason::UserCancelled});
    auto listener = std::make_shared<Listener>();
    store.Initialize(listener, {{"pack.a"}, {"pack.c"}});
    RunFrames(1);
    listener->answer = PurchaseProcessingResult::Complete;
    // pack.a uses its own Duplicate and leaves the general outcome alone. The first pack.c has
    // none of its own and takes the cancellation; the second finds nothing scripted and succeeds.
    for (const char* id : {"pack.a", "pack.c", "pack.c"}) {
        listener->controller->InitiatePurchase(listener->controller->products().WithID(id), std::nullopt);
        RunFrames(2);
    }
    EXPECT_EQ(listener->failures, (std::vector{PurchaseFailureReason::DuplicateTransaction, PurchaseFailureReason::UserCancelled}));
    ASSERT_EQ(listener->processed.size(), 1u);
    EXPECT_EQ(listener->processed[0]->id, "pack.c");
}

}  // namespace
}  // namespace store
