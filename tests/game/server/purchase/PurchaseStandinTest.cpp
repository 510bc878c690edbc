#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/game/server/purchase/PurchaseFixture.h"
#include "tests/game/server/support/StandinLink.h"
#include "tools/standin/Server.h"

namespace qx::testing {
namespace {

namespace standin = qx::standin;
constexpr const char* kReceiptPath = "api/billings/android_check_receipt";

// Android purchases against the stand-in server over TLS, with the sample master data on both
// sides and the sample player's identity stored.
class PurchaseStandinTest : public PurchaseFixture<DialogTest> {
protected:
    // The platform must be settled here, because the fixture's SetUp copies it from the engine
    // into the store.
    void Configure(engine::EngineOptions& options) override { options.Platform = engine::RuntimePlatform::Android; }

    // Kept out of SetUp because the server options differ by test; it has to run before
    // Initialize.
    void Start(standin::Options options) {
        link_.Start(std::move(options));

        std::ifstream in(QX_SAMPLE_MASTER_JSON);
        std::stringstream text;
        text << in.rdbuf();
        SetMaster(text.str());
        link_.Server().WithWorld([this](standin::World& world) { id_ = world.First()->Id(); });
        // Needs the id fetched just above. The uid is kept so that a test can store the same
        // player again with another token.
        uid_ = link_.StoreIdentity(id_);
        for (int pack = 1; pack <= 8; ++pack) {
            // The fixed "0" suits single digits only: 3 gives "club.dia.pack03", while 10 would
            // give "club.dia.pack010".
            const std::string identifier = "club.dia.pack0" + std::to_string(pack);
            store::Store::Instance().AddCatalogProduct(StoreId(identifier), "pack " + std::to_string(pack));
        }
        // Comes last, so that the manager is made with master data, identity and catalogue already
        // in place.
        MakeManager();
    }
    void TearDown() override {
        // The client side goes down while the server is still running; the link stops afterwards.
        PurchaseFixture<DialogTest>::TearDown();
        link_.Stop();
    }

    template <class Done>
    void Until(Done done) {
        // An answer over a real connection is not tied to a number of frames, so the wait is
        // limited by time, at twenty seconds.
        link_.Until(done, std::chrono::seconds(20), 5);
    }
    void CloseErrorDialog() {
        Screens::Confirm* screen = nullptr;
        // The loop does not stop at the first match, so with several such windows the last one is
        // tapped.
        for (auto* window : ModalWindows())
            if (auto* found = window->GetComponentInChildren<Screens::Confirm>()) screen = found;
        ASSERT_NE(screen, nullptr);
        Tap(screen->OkButton());
        RunFrames(20);
    }
    // A modal window without a Confirm screen is passed over, so another open window is not taken
    // for an error.
    bool HasErrorDialog() {
        for (auto* window : ModalWindows())
            if (window->GetComponentInChildren<Screens::Confirm>() != nullptr) return true;
        return false;
    }
    // Reads the server's own balance and not the client's merged copy, so that a credit can be
    // told from a mere change on the client.
    std::int64_t ServerDia() {
        std::int64_t dia = 0;
        link_.Server().WithWorld([&](standin::World& world) { dia = world.Find(id_)->Profile().at("DiaToll").as_int64(); });
        return dia;
    }
    std::vector<standin::LoggedRequest> Receipts() { return link_.LogAt(kReceiptPath); }
    StandinLink link_{[this] { RunFrames(1); }};
    std::int64_t id_ = 0;
    std::string uid_;
};

TEST_F(PurchaseStandinTest, APurchaseIsCreditedMergedAndConfirmed) {
    Start({});
    // Taken before the buy, so that the checks rest on the difference and not on the sample
    // player's starting balance.
    const std::int64_t before = ServerDia();
    auto router = Initialize();
    ASSERT_NE(router, nullptr);
    PurchaseSeen seen;
    auto subscription = seen.Subscribe(router->BuyProductIdAsObservable(StoreId("club.dia.pack03"), {}));
    Until([&] { return seen.Ended(); });

    // On Android the master identifier "club.dia.pack03" is sold under "club.an.dia.pack03".
    EXPECT_EQ(seen.Told(), "product club.an.dia.pack03");
    const auto log = Receipts();
    ASSERT_EQ(log.size(), 1u);
    std::vector<std::string> names;
    for (const auto& [name, value] : log[0].form) names.push_back(name);
    // The order counts as well as the names: the pack id is read by its position, 3, in the next
    // check.
    EXPECT_EQ(names, (std::vector<std::string>{"onetime_token", "user_id", "uid", "dia_id", "receipts"}));
    EXPECT_EQ(log[0].form[3].second, "3");
    EXPECT_EQ(ServerDia(), before + 980);
    auto& user = Selvora::Scripts::Utility::NuvelaData::UserDataManager();
    EXPECT_EQ(user.Data().DiaToll(), before + 980) << "the answer's profile is merged";
    ASSERT_NE(user.UserLevelData(), nullptr);
    EXPECT_FALSE(user.UserLevelData()->UserLevels()->empty()) << "and its levels stored";
    EXPECT_EQ(engine::PlayerPrefs::GetString(Selvora::Scripts::Settings::PrefKey::UserToken), link_.Server().IssueTokenFor(id_));
    EXPECT_EQ(store::Store::Instance().Record().confirmedTransactions.size(), 1u);
    EXPECT_EQ(store::Store::Instance().PendingCount(), 0u);
    ExpectNoReceiptLogged();
}

TEST_F(PurchaseStandinTest, ARefusedReceiptLeavesThePurchasePending) {
    Start({});
    // Has to follow Start, which stores an identity itself. Id and uid stay the same, so the token
    // alone causes the refusal.
    StoreIdentity(static_cast<int>(id_), uid_, "a-spent-token");
    const std::int64_t before = ServerDia();
    auto router = Initialize();
    ASSERT_NE(router, nullptr);
    PurchaseSeen seen;
    auto subscription = seen.Subscribe(router->BuyProductIdAsObservable(StoreId("club.dia.pack01"), {}));
    // Waits for the dialog and not for the end of the stream, which comes only once the message
    // has been closed.
    Until([&] { return HasErrorDialog(); });
    CloseErrorDialog();
    EXPECT_EQ(seen.Told(), "error: the one-time token is not valid");
    EXPECT_EQ(ServerDia(), before);
    EXPECT_EQ(store::Store::Instance().PendingCount(), 1u);
    EXPECT_TRUE(store::Store::Instance().Record().confirmedTransactions.empty());
}

struct DropCase {
    const char* name;
    standin::TokenMode tokens;
    bool replay;
    // True when the repeated check itself succeeds; false when it is refused and the purchase
    // needs another run to be confirmed.
    bool confirmedOnRepeat;
};

class ReceiptDropTest : public PurchaseStandinTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(ReceiptDropTest, AReceiptCheckActedOnAndDroppedIsCreditedOnceAndConfirmed) {
    const DropCase& c = GetParam();
    standin::Options options;
    options.tokens = c.tokens;
    options.replay = c.replay;
    Start(options);
    // One fault is scripted, so the first check is credited but its answer is lost, and the second
    // check gets an answer.
    link_.Server().Script(kReceiptPath, {standin::Fault::Kind::ActThenDrop});
    const std::int64_t before = ServerDia();
    auto router = Initialize();
    ASSERT_NE(router, nullptr);
    PurchaseSeen seen;
    auto subscription = seen.Subscribe(router->BuyProductIdAsObservable(StoreId("club.dia.pack02"), {}));
    // Waits for either ending, since the Strict row ends in a dialog while the other two end the
    // stream.
    Until([&] { return seen.Ended() || HasErrorDialog(); });
    ASSERT_EQ(Receipts().size(), 2u) << "the dropped check is repeated with the same form";
    EXPECT_EQ(Receipts()[0].form, Receipts()[1].form);
    auto& store = store::Store::Instance();
    if (c.confirmedOnRepeat) {
        EXPECT_EQ(seen.Told(), "product club.an.dia.pack02");
    } else {
        CloseErrorDialog();
        EXPECT_EQ(seen.Told(), "error: the one-time token is not valid");
        // The server has already credited the pack, yet the store still holds the purchase because
        // the client never got a success.
        EXPECT_EQ(store.PendingCount(), 1u);
        // The next run: a login hands out a valid token, the store offers the purchase again.
        StoreIdentity(static_cast<int>(id_), uid_, link_.Server().IssueTokenFor(id_));
        // The new token must be stored before this point, as the initialisation below sends the
        // pending receipt without any buy call.
        store.SimulateRestart();
        Shop::Remote::RemoteRouter::ForgetStore();
        ASSERT_NE(Initialize(), nullptr);
        Until([&] { return store.PendingCount() == 0; });
    }
    EXPECT_EQ(store.PendingCount(), 0u);
    EXPECT_EQ(store.Record().confirmedTransactions.size(), 1u);
    // In the Strict row the first check adds 300, the repeat is refused, and the check of the next
    // run confirms without adding again.
    EXPECT_EQ(ServerDia(), before + 300) << "credited once";
}

// Strict mode refuses the repeated token unless replay is on; lenient mode accepts the repeat even
// without replay.
INSTANTIATE_TEST_SUITE_P(Modes, ReceiptDropTest,
                         ::testing::Values(DropCase{"Strict", standin::TokenMode::Strict, false, false},
                                           DropCase{"Replay", standin::TokenMode::Strict, true, true},
                                           DropCase{"LenientWithoutReplay", standin::TokenMode::Lenient, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qx::testing
