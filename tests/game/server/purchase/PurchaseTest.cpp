/*
 * Tests the purchase manager and its router against a scripted store and scripted HTTP replies. A
 * table crosses platforms with outcomes and checks for each row what the stream tells, what the
 * store has confirmed or still holds, and what was posted. The other tests cover initialisation,
 * buys that fail before the store is asked, a purchase left over from an earlier run, replaced
 * purchases and error messages. Store outcomes and replies are scripted ahead of the steps that
 * use them, and the results are read from the store's record, the client's posts and a
 * PurchaseSeen.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/server/purchase/InitializeFailureException.h"
#include "tests/game/server/purchase/PurchaseFixture.h"
#include "tests/game/server/transport/TransportFixture.h"

namespace qx::testing {
namespace {

using engine::RuntimePlatform;
using http::ScriptedReply;

// An answer of the receipt check: the sample player's profile with the token "tok-2", and one
// level row at work level 4.
std::string Answer(const std::string& status, const std::string& message = "") {
    // Profile and level row are attached whatever the status, so a refusal carries the same data
    // as a success and differs only in its result.
    std::ifstream in(QX_SAMPLE_PLAYER_JSON);
    std::stringstream text;
    text << in.rdbuf();
    // Held as an object of its own, because the parsed document is a temporary that ends with this
    // statement.
    boost::json::object profile = boost::json::parse(text.str()).at("User").as_object();
    // Differs from the "tok-1" stored in SetUp, so that a test can see that the client took over
    // the answer's token.
    profile["OnetimeToken"] = "tok-2";
    // Boost.JSON turns a braced list into an object when each entry is a pair that starts with a
    // string; here that gives {"Result":{"Status":...,"Message":...,"Code":"200"},"User":{...}}.
    boost::json::object answer{{"Result", {{"Status", status}, {"Message", message}, {"Code", "200"}}}, {"User", profile}};
    answer["UserLevels"] = boost::json::parse(
        R"([{"TotalMoney":0,"PositionLevel":1,"MemberLevel":1,"CharmLevel":1,"CharmExp":0,"WorkLevel":4,"WorkExp":0}])");
    return boost::json::serialize(answer);
}

// The purchase manager over the scripted HTTP client, on the platform a test names.
class PurchaseTest : public PurchaseFixture<TransportTest> {
protected:
    // Reads platform_ while the base class sets up, so a derived fixture must assign platform_
    // before it calls PurchaseTest::SetUp.
    void Configure(engine::EngineOptions& options) override { options.Platform = platform_; }
    void SetUp() override {
        // Goes first because it resets the store; catalogue products added earlier would be lost.
        PurchaseFixture<TransportTest>::SetUp();
        SetMaster(TwoPacks());
        StoreIdentity(42, "uid-42", "tok-1");
        for (const char* pack : {"club.dia.pack01", "club.dia.pack02"})
            store::Store::Instance().AddCatalogProduct(StoreId(pack), std::string("title of ") + pack);
    }
    void CloseErrorDialog() {
        const auto windows = ModalWindows();
        ASSERT_FALSE(windows.empty());
        auto* screen = windows[0]->GetComponentInChildren<Screens::Confirm>();
        ASSERT_NE(screen, nullptr);
        Tap(screen->OkButton());
        // These steps let the dialog finish closing, which is what a refused purchase waits for
        // before its stream ends.
        Step(20);
    }
    // The form of the receipt post, or nothing when none was made.
    std::vector<std::pair<std::string, std::string>> ReceiptForm() {
        // Gives the first matching post only, so repeated attempts do not show here. Comparing the
        // end of the URL leaves the host out of the check.
        for (const auto& post : Client().Posts())
            if (post.Request.Url.ends_with("api/billings/android_check_receipt")) return post.Request.Form;
        return {};
    }

    // Android unless a parameterised fixture assigns another platform in its SetUp.
    RuntimePlatform platform_ = RuntimePlatform::Android;
};

// ---- The confirmation rules, platform by outcome

enum class Outcome { Accepted, Refused, NotBuildable, TransportFailure, Duplicate, OtherStoreFailure, NoProductId, Simulated };

struct RuleCase {
    const char* name;
    RuntimePlatform platform;
    Outcome outcome;
    // Goes into Settings before the set-up; it decides whether a purchase on the platform Other
    // can go through.
    bool simulatedStore;
    // Separate from pending, as a purchase can be neither: one the user cancelled leaves no
    // confirmation and nothing waiting.
    bool confirmed;
    std::size_t pending;  // left with the store
    std::string told;     // what the purchase stream delivered
};

class ConfirmationRules : public PurchaseTest, public ::testing::WithParamInterface<RuleCase> {
protected:
    void SetUp() override {
        // Both values must be in place before the base set-up, which builds the engine for the
        // platform and uses Settings to form the catalogue's product ids.
        platform_ = GetParam().platform;
        Settings.UseSimulatedStore = GetParam().simulatedStore;
        PurchaseTest::SetUp();
    }
};

// Each row runs the same course: script the store, queue the server's replies, buy pack 2, step,
// and close the message if there is one. The checks then compare the stream's text, the
// confirmations, the pending count and the posted form.
TEST_P(ConfirmationRules, APurchaseIsConfirmedOnlyOnceItsReceiptIsCreditedAndEveryOutcomeEndsTheStream) {
    const RuleCase& c = GetParam();
    MakeManager();
    auto router = Initialize();
    ASSERT_NE(router, nullptr);
    auto& store = store::Store::Instance();
    const std::string bought = StoreId("club.dia.pack02");
    store::PurchaseOutcome outcome;
    switch (c.outcome) {
        case Outcome::Duplicate: outcome.kind = store::PurchaseOutcome::Kind::Duplicate; break;
        case Outcome::OtherStoreFailure:
            outcome.kind = store::PurchaseOutcome::Kind::Failure;
            outcome.reason = store::PurchaseFailureReason::UserCancelled;
            break;
        case Outcome::NoProductId: outcome.loseProductId = true; break;
        // The remaining outcomes keep the store's default result, because they differ in the
        // server's reply, the master data or the settings.
        default: break;
    }
    store.ScriptPurchase(bought, outcome);
    // Replies are queued before the buy. Outcomes that should never reach the server get none, and
    // the empty form below confirms that no receipt was posted.
    if (c.outcome == Outcome::Accepted) Client().Enqueue(ScriptedReply::Answer(Answer("Success")));
    if (c.outcome == Outcome::Refused) Client().Enqueue(ScriptedReply::Answer(Answer("Error", "not a valid receipt")));
    if (c.outcome == Outcome::TransportFailure)
        for (int i = 0; i < 5; ++i) Client().Enqueue(ScriptedReply::Fail(http::FailureKind::NoConnection));

    PurchaseSeen seen;
    // The option names pack 1; the receipt is pack 2's.
    auto subscription = seen.Subscribe(router->BuyProductIdAsObservable(bought, lang::Object::Make<std::int32_t>(1)));
    // The buy has been requested but no step has run yet, so the pack is gone by the time its
    // receipt is worked on.
    if (c.outcome == Outcome::NotBuildable) SetMaster(TwoPacks(false));  // pack 2 is sold no more
    Step(20);
    // The refusal shows a message first, so the stream must still be open here and end only after
    // the dialog has closed.
    if (c.outcome == Outcome::Refused) {
        EXPECT_FALSE(seen.Ended()) << "the refusal ends the purchase once the player has closed the message";
        CloseErrorDialog();
    }

    EXPECT_EQ(seen.Told(), c.told);
    EXPECT_EQ(store.Record().confirmedTransactions.size(), c.confirmed ? 1u : 0u);
    EXPECT_EQ(store.PendingCount(), c.pending);
    const auto form = ReceiptForm();
    // These three outcomes get as far as the receipt post; the others end before it.
    if (c.outcome == Outcome::Accepted || c.outcome == Outcome::Refused || c.outcome == Outcome::TransportFailure) {
        // An ASSERT, because the lines below read entries 3 and 4 by index.
        ASSERT_EQ(form.size(), 5u);
        EXPECT_EQ(form[3], (std::pair<std::string, std::string>{"dia_id", "2"})) << "the product's own pack";
        const std::string receipt = form[4].second;
        EXPECT_EQ(form[4].first, "receipts");
        if (c.platform == RuntimePlatform::Android) {
            EXPECT_TRUE(receipt.starts_with(R"({"orderId":)")) << "the purchase data of the payload, not the receipt";
        } else {
            EXPECT_TRUE(receipt.starts_with("app-receipt-"));
        }
    } else {
        EXPECT_TRUE(form.empty()) << "nothing was sent to the server";
    }
    if (c.outcome == Outcome::Accepted) {
        EXPECT_EQ(engine::PlayerPrefs::GetString(Selvora::Scripts::Settings::PrefKey::UserToken), "tok-2");
        // Of the answer's level row only WorkLevel is 4 and the other levels are 1, so this value
        // shows both that the row was stored and which level the property follows.
        EXPECT_EQ(Selvora::Scripts::Utility::NuvelaData::UserDataManager().LevelProperty().Value(), 4);
    }
    // With the simulated store off, the buy on the platform Other must fail before the store
    // starts anything; the stream's text alone would not show that.
    if (c.outcome == Outcome::Simulated && !c.simulatedStore) {
        EXPECT_TRUE(store.Record().purchasesStarted.empty()) << "nothing here could credit it";
    }
    ExpectNoReceiptLogged();
}

// The rows fall into three groups. An accepted receipt and a duplicate transaction are confirmed
// and leave nothing pending, although the duplicate still ends its stream with an error. A
// cancelled purchase is neither confirmed nor pending. A refused receipt, a missing master pack, a
// failed transport and a lost product id stay pending with the store, so a later run can take them
// up again.
const std::vector<RuleCase> kRules{
    {"AndroidAccepted", RuntimePlatform::Android, Outcome::Accepted, false, true, 0, "product club.an.dia.pack02"},
    {"AndroidRefused", RuntimePlatform::Android, Outcome::Refused, false, false, 1, "error: not a valid receipt"},
    {"AndroidNotBuildable", RuntimePlatform::Android, Outcome::NotBuildable, false, false, 1,
     "error: no master pack is sold as the product \"club.an.dia.pack02\""},
    {"AndroidTransportFailure", RuntimePlatform::Android, Outcome::TransportFailure, false, false, 1,
     "error: the receipt check ended without an answer"},
    {"AndroidDuplicate", RuntimePlatform::Android, Outcome::Duplicate, false, true, 0,
     "PurchaseFailureResult DuplicateTransaction"},
    {"AndroidOtherStoreFailure", RuntimePlatform::Android, Outcome::OtherStoreFailure, false, false, 0,
     "PurchaseFailureResult UserCancelled"},
    {"AndroidNoProductId", RuntimePlatform::Android, Outcome::NoProductId, false, false, 1,
     "PurchaseFailureResult ProductUnavailable"},
    {"IPhoneAccepted", RuntimePlatform::IPhonePlayer, Outcome::Accepted, false, true, 0, "product club.dia.pack02"},
    {"IPhoneRefused", RuntimePlatform::IPhonePlayer, Outcome::Refused, false, false, 1, "error: not a valid receipt"},
    {"IPhoneNotBuildable", RuntimePlatform::IPhonePlayer, Outcome::NotBuildable, false, false, 1,
     "error: no master pack is sold as the product \"club.dia.pack02\""},
    {"IPhoneTransportFailure", RuntimePlatform::IPhonePlayer, Outcome::TransportFailure, false, false, 1,
     "error: the receipt check ended without an answer"},
    {"IPhoneDuplicate", RuntimePlatform::IPhonePlayer, Outcome::Duplicate, false, true, 0,
     "PurchaseFailureResult DuplicateTransaction"},
    {"IPhoneOtherStoreFailure", RuntimePlatform::IPhonePlayer, Outcome::OtherStoreFailure, false, false, 0,
     "PurchaseFailureResult UserCancelled"},
    {"IPhoneNoProductId", RuntimePlatform::IPhonePlayer, Outcome::NoProductId, false, false, 1,
     "PurchaseFailureResult ProductUnavailable"},
    {"SimulatedStoreOn", RuntimePlatform::Other, Outcome::Simulated, true, true, 0, "product club.dia.pack02"},
    {"SimulatedStoreOff", RuntimePlatform::Other, Outcome::Simulated, false, false, 0,
     "PurchaseFailureResult PurchasingUnavailable"},
};

// Row names form the test names, so a new row needs a name not yet in the table.
INSTANTIATE_TEST_SUITE_P(PlatformByOutcome, ConfirmationRules, ::testing::ValuesIn(kRules),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Initialisation

class Registration : public PurchaseTest, public ::testing::WithParamInterface<RuntimePlatform> {
protected:
    void SetUp() override {
        // Assigned before the base set-up, which builds the engine for this platform.
        platform_ = GetParam();
        PurchaseTest::SetUp();
    }
};

TEST_P(Registration, TwoPacksRegisterTwoConsumablesInMasterOrderAndASecondRequestAnswersAtOnce) {
    MakeManager();
    ASSERT_NE(Initialize(), nullptr);
    const auto& record = store::Store::Instance().Record();
    if (GetParam() == RuntimePlatform::Android) {
        // The order follows the rows of TwoPacks, and on Android each identifier is registered in
        // its "club.an." form.
        EXPECT_EQ(record.initializedWith, (std::vector<std::string>{"club.an.dia.pack01", "club.an.dia.pack02"}));
    } else {
        EXPECT_EQ(record.initializedWith, (std::vector<std::string>{"club.dia.pack01", "club.dia.pack02"}));
    }
    EXPECT_EQ(record.initializations, 1);

    std::shared_ptr<Shop::IRouter> again;
    bool completed = false;
    // No frame runs between this subscription and the checks, so router and completion can only
    // have come from inside Subscribe.
    auto subscription = Manager().InitializeAsObservable().Subscribe(
        [&](const std::shared_ptr<Shop::IRouter>& router) { again = router; }, [&] { completed = true; });
    EXPECT_NE(again, nullptr) << "answered inside the subscription";
    EXPECT_TRUE(completed);
    EXPECT_EQ(record.initializations, 1) << "the store was not asked again";
}

// The naming function knows two platforms; a third would also be called "IPhone", and GoogleTest
// does not accept duplicate names.
INSTANTIATE_TEST_SUITE_P(Platforms, Registration, ::testing::Values(RuntimePlatform::Android, RuntimePlatform::IPhonePlayer),
                         [](const auto& info) { return std::string(info.param == RuntimePlatform::Android ? "Android" : "IPhone"); });

TEST_F(PurchaseTest, AFailedInitialisationFailsWithItsStateAndALaterRequestAsksTheStoreAgain) {
    MakeManager();
    auto& store = store::Store::Instance();
    // Scripted before the subscription below, which is what makes the manager ask the store.
    store.ScriptInitialization(false);
    std::exception_ptr failure;
    // Subscribes by hand, because the fixture's Initialize reports a failure when no router
    // arrives.
    auto first = Manager().InitializeAsObservable().Subscribe([](const std::shared_ptr<Shop::IRouter>&) {},
                                                              [&](std::exception_ptr e) { failure = e; });
    RunFrames(3);
    ASSERT_NE(failure, nullptr);
    // An exception of another type is not caught here and so fails the test.
    try {
        std::rethrow_exception(failure);
    } catch (const Shop::InitializeFailureException& e) {
        EXPECT_EQ(e.State(), Shop::InitializeState::Failure);
        EXPECT_STREQ(e.what(), "Failure");
    }
    store.ScriptInitialization(true);
    EXPECT_NE(Initialize(), nullptr);
    // One failed and one successful attempt make two. A failure is not remembered, whereas a
    // successful initialisation is reused without asking the store again.
    EXPECT_EQ(store.Record().initializations, 2);
}

// ---- Purchases that never reach the store

struct NotStartedCase {
    const char* name;
    // False buys an id that was never registered with the store.
    bool knownId;
    // False puts pack 1 into the catalogue as a product that cannot be bought.
    bool available;
    // False takes the network away after the initialisation, so that only the buy is affected.
    bool reachable;
    std::string told;
};

class NotStarted : public PurchaseTest, public ::testing::WithParamInterface<NotStartedCase> {};

TEST_P(NotStarted, APurchaseThatCannotStartFailsWithItsReasonAndTheStoreIsNotAsked) {
    const NotStartedCase& c = GetParam();
    // SetUp has already added this product; adding the same id again with false as the last
    // argument marks it unavailable. This happens before the manager is made and initialised.
    if (!c.available) store::Store::Instance().AddCatalogProduct(StoreId("club.dia.pack01"), "sold out", false);
    MakeManager();
    auto router = Initialize();
    ASSERT_NE(router, nullptr);
    // Placed after Initialize, so that the router is ready and the missing network is the buy's
    // only obstacle.
    if (!c.reachable) engine::Application::Current().SetInternetReachability(engine::InternetReachability::NotReachable);
    PurchaseSeen seen;
    auto subscription = seen.Subscribe(
        router->BuyProductIdAsObservable(c.knownId ? StoreId("club.dia.pack01") : "club.an.dia.unknown", lang::Object::Make<std::int32_t>(1)));
    // Read before any step, so the error must have been delivered inside the subscription.
    EXPECT_EQ(seen.Told(), c.told) << "failed at once";
    // Gives a purchase that was started after all the time to show up in the store's record.
    Step(10);
    EXPECT_TRUE(store::Store::Instance().Record().purchasesStarted.empty());
    // For an unknown id the log carries a placeholder in the position where a known product would
    // be named.
    EXPECT_TRUE(LogContains(c.knownId ? "購入実行:" : "購入実行:(unknown product)"));
    EXPECT_TRUE(LogContains("購入失敗："));
}

// An unavailable product gives the same reason as an unknown one, UnknownItem; only the missing
// network has a reason of its own.
INSTANTIATE_TEST_SUITE_P(Reasons, NotStarted,
                         ::testing::Values(NotStartedCase{"UnknownId", false, true, true, "BuyFailure UnknownItem"},
                                           NotStartedCase{"NotAvailable", true, false, true, "BuyFailure UnknownItem"},
                                           NotStartedCase{"NoReachability", true, true, false,
                                                          "BuyFailure NetworkUnavailable"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PurchaseTest, AnAndroidPurchaseCarriesTheDeveloperPayloadOfTheHookTemplate) {
    MakeManager();
    auto router = Initialize();
    ASSERT_NE(router, nullptr);
    // Queued so that the receipt check succeeds and the purchase runs to its end, which the
    // completion line in the log needs.
    Client().Enqueue(ScriptedReply::Answer(Answer("Success")));
    PurchaseSeen seen;
    auto subscription = seen.Subscribe(router->BuyProductIdAsObservable(StoreId("club.dia.pack01"), {}));
    Step(10);
    // Exactly one payload is expected, with the text that MakeManager writes into the hook
    // template.
    EXPECT_EQ(store::Store::Instance().Record().payloads,
              (std::vector<std::optional<std::string>>{std::string("payload-setting")}));
    EXPECT_EQ(seen.Told(), "product club.an.dia.pack01") << "no option is needed to credit the pack";
    // The log names the product by its catalogue title and not by its store id.
    EXPECT_TRUE(LogContains("レシート検証成功：title of club.dia.pack01"));
    EXPECT_TRUE(LogContains("購入完了:title of club.dia.pack01"));
}

// ---- A purchase left pending by an earlier run

TEST_F(PurchaseTest, APurchaseLeftPendingIsCreditedAtTheNextInitialisationUnderItsOwnPack) {
    MakeManager();
    auto router = Initialize();
    ASSERT_NE(router, nullptr);
    auto& store = store::Store::Instance();
    // Uses up all five attempts of the receipt check, so the first run ends with an error and the
    // purchase stays with the store.
    for (int i = 0; i < 5; ++i) Client().Enqueue(ScriptedReply::Fail(http::FailureKind::TimedOut));
    PurchaseSeen seen;
    auto subscription = seen.Subscribe(router->BuyProductIdAsObservable(StoreId("club.dia.pack02"), lang::Object::Make<std::int32_t>(2)));
    Step(20);
    // These two assertions make sure the test really starts from a pending purchase before the
    // restart is simulated.
    ASSERT_NE(seen.error, nullptr);
    ASSERT_EQ(store.PendingCount(), 1u);

    // The process ends; the next run initialises without any buy call.
    store.SimulateRestart();
    // Without this the router would keep its hold on the store from the first run, and the
    // initialisation below would not stand for a new process.
    Shop::Remote::RemoteRouter::ForgetStore();
    // Queued before Initialize, because the pending purchase is sent as soon as the store offers
    // it, with no buy call to wait for.
    Client().Enqueue(ScriptedReply::Answer(Answer("Success")));
    ASSERT_NE(Initialize(), nullptr);
    Step(10);
    const auto form = ReceiptForm();
    // Collects the pack id from all posts, since ReceiptForm gives only the first. Each must be
    // "2", which shows that the later run finds the pack from the product itself, as no buy option
    // exists there.
    std::vector<std::string> diaIds;
    for (const auto& post : Client().Posts())
        for (const auto& [name, value] : post.Request.Form)
            if (name == "dia_id") diaIds.push_back(value);
    EXPECT_EQ(diaIds, (std::vector<std::string>(6, "2"))) << "five failed attempts, then the next run's post";
    EXPECT_EQ(store.PendingCount(), 0u);
    EXPECT_EQ(store.Record().confirmedTransactions.size(), 1u);
    ExpectNoReceiptLogged();
}

// ---- A purchase replaced before it ended

TEST_F(PurchaseTest, ASecondBuyEndsTheOpenPurchaseAsReplacedAndEndedReceiptChecksAreLetGo) {
    MakeManager();
    auto router = Initialize();
    ASSERT_NE(router, nullptr);
    // OpenSends is called on the concrete router, so the interface pointer is cast and checked
    // first.
    auto remote = std::dynamic_pointer_cast<Shop::Remote::RemoteRouter>(router);
    ASSERT_NE(remote, nullptr);
    auto& store = store::Store::Instance();
    const std::string pack1 = StoreId("club.dia.pack01"), pack2 = StoreId("club.dia.pack02");
    store::PurchaseOutcome slow;
    // Thirty frames keep the purchase of pack 2 open while the next buys are made; only two steps
    // pass before them.
    slow.afterFrames = 30;
    store.ScriptPurchase(pack2, slow);

    PurchaseSeen first, second, third;
    auto a = first.Subscribe(router->BuyProductIdAsObservable(pack2, lang::Object::Make<std::int32_t>(2)));
    Step(2);
    // The purchase must still be open here, or the second buy would have nothing to replace.
    ASSERT_FALSE(first.Ended());
    auto b = second.Subscribe(router->BuyProductIdAsObservable(pack2, lang::Object::Make<std::int32_t>(2)));
    // Replacing a purchase by one of the same product ends it with the store's own reason. The
    // next buy is for another product, and there the error names both ids.
    EXPECT_EQ(first.Told(), "PurchaseFailureResult ExistingPurchasePending");
    // The second buy takes over the open purchase and waits on, even though it is for the same
    // product.
    EXPECT_FALSE(second.Ended());
    auto c = third.Subscribe(router->BuyProductIdAsObservable(pack1, lang::Object::Make<std::int32_t>(1)));
    EXPECT_EQ(second.Told(), "error: RemoteRouter: the purchase of " + pack2 + " was replaced by a buy of " + pack1);

    // Both store purchases go on; each credited receipt ends its check, which is then let go.
    Client().Enqueue(ScriptedReply::Answer(Answer("Success")));
    // One reply is queued for each of the three buys, so that a receipt check does not run out of
    // answers.
    Client().Enqueue(ScriptedReply::Answer(Answer("Success")));
    Client().Enqueue(ScriptedReply::Answer(Answer("Success")));
    // Sixty steps leave room for the thirty-frame delay and for the receipt checks that follow it.
    Step(60);
    EXPECT_TRUE(third.Ended());
    // The late result for pack 2 must not reach a stream that has already ended, so the text stays
    // as it was.
    EXPECT_EQ(first.Told(), "PurchaseFailureResult ExistingPurchasePending") << "ended once";
    // A count of zero shows that the router has dropped its receipt checks, including those whose
    // buyer had been replaced.
    EXPECT_EQ(remote->OpenSends(), 0u);
    EXPECT_EQ(store.PendingCount(), 0u);
}

// ---- Messages

TEST_F(PurchaseTest, BuyFailureMessagesUseTheReasonsKeyAndItsName) {
    struct Case {
        Shop::BuyFailureReason reason;
        std::string message;
    };
    // A message is a text key, a line break and the reason's name in a size tag. Key and name can
    // differ: NotSupported uses "UnsupportPurchase". A value outside the enum, such as 12, falls
    // back to "UnknownError" and shows its number instead of a name.
    const std::vector<Case> cases{
        {Shop::BuyFailureReason::UnknownItem, "UnknownItem\n<size=44>(UnknownItem)</size>"},
        {Shop::BuyFailureReason::NotSupported, "UnsupportPurchase\n<size=44>(NotSupported)</size>"},
        {Shop::BuyFailureReason::NetworkUnavailable,
         "<size=56>ConnectionError</size>\n\n<size=46>ConnectionConfirm</size>\n<size=44>(NetworkUnavailable)</size>"},
        {static_cast<Shop::BuyFailureReason>(12), "UnknownError\n<size=44>(12)</size>"},
    };
    for (const auto& c : cases) EXPECT_EQ(Shop::BuyFailureException(c.reason).what(), c.message);
    // The std::string on the right makes EXPECT_EQ compare the text and not two pointers. The
    // product is null here, so the message has to be built from the reason alone.
    EXPECT_EQ(Shop::PurchaseFailureResultException(nullptr, store::PurchaseFailureReason::PaymentDeclined).what(),
              std::string("PaymentRefused\n<size=44>(PaymentDeclined)</size>"));
    // The value 9 has no name in the store's enum and takes the same fallback as 12 above: the
    // general key with the bare number.
    EXPECT_EQ(Shop::PurchaseFailureResultException(nullptr, static_cast<store::PurchaseFailureReason>(9)).what(),
              std::string("UnknownError\n<size=44>(9)</size>"));
}

}  // namespace
}  // namespace qx::testing
