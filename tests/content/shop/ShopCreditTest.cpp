#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/services/Services.h"
#include "content/shop/Shop.h"
#include "framework/presentation/dialog/screens/IYesNo.h"
#include "framework/presentation/screen/ScreenPresenterBase.h"
#include "game/server/purchase/remote/RemoteRouter.h"
#include "game/shop/shops/ShopAgeVerificationPanel.h"
#include "game/shop/shops/ShopCreditHistoriesPanel.h"
#include "game/shop/shops/ShopCreditListRow.h"
#include "game/shop/shops/ShopCreditScene.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/store/Store.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Toggle.h"
#include "tests/content/shell/StandinShellFixture.h"

namespace Content::Shop {
namespace {

namespace Sh = Selvora::Scripts::Shop;
using Dravo::URP::DIalog::IConfirm;

constexpr const char* BillingPath = "api/users/billing_data";
constexpr const char* ReceiptPath = "api/billings/android_check_receipt";
// Leaves the toggles of the age panel untouched. Real brackets start at 0, so -1 cannot clash with
// one.
constexpr int NoBracket = -1;

struct Pack {
    int id;
    int total;  // all paid: Toll = total, Free = 0
    int price;
    // -1 makes an ordinary pack and 1 a pack sold once; the listing test expects 0 and 2 to stay
    // out of the list.
    int special = -1;
};

// The dia shop on Android against the stand-in: the store sells the client's packs under their
// store identifiers ("club.an.dia.pack0N"); the server credits the pack of the same ID.
class ShopCreditTest : public Shell::StandinShellFixture {
protected:
    // The engine has to report Android as well as the store, since the identifier mapping follows
    // the engine's platform.
    void Configure(engine::EngineOptions& options) override { options.Platform = engine::RuntimePlatform::Android; }
    void RegisterScreens(engine::Engine& engine) override {
        Content::Services::Register(engine);
        Content::Shop::Register(engine);
    }
    void SetUp() override {
        // The store outlives a test, so products and scripted outcomes of an earlier one are
        // dropped before the base fixture starts.
        store::Store::Reset();
        DravoExtarnal::Purchase::Remote::RemoteRouter::ForgetStore();
        store::Store::Instance().SetPlatform(engine::RuntimePlatform::Android);
        StandinShellFixture::SetUp();
        // The expected dialog texts are built from these: "Bought {0}" filled with the pack's name
        // and amount gives "Bought ダイヤ x3,060".
        AddTexts({{"Message_ProductClosed", "Closed"},
                  {"Message_PurchaseInitializeFailed", "Store unavailable"},
                  {"Message_PurchaseFailed", "Failed {0}"},
                  {"Message_BoughtItem", "Bought {0}"},
                  {"BuyItem", "Buy {0}?"},
                  {"Message_Dia_Toll_Free", "{0} paid and {1} free"},
                  {"OK", "OK"}});
    }
    void TearDown() override {
        // The base fixture goes down first, the reverse of SetUp, and the store is reset after it.
        StandinShellFixture::TearDown();
        store::Store::Reset();
        DravoExtarnal::Purchase::Remote::RemoteRouter::ForgetStore();
    }

    // The identifier as the master table holds it. The zero is fixed, so IDs are meant to have one
    // digit.
    static std::string Identifier(int id) { return "club.dia.pack0" + std::to_string(id); }
    // Puts each pack in two places that have to agree: pack 1 is "club.dia.pack01" in the Dias
    // table and "club.an.dia.pack01" in the store's catalogue. An identifier changed on one side
    // only would break the link between them.
    void Packs(const std::vector<Pack>& packs) {
        std::vector<std::string> rows;
        for (const Pack& p : packs) {
            rows.push_back(R"({"ID":)" + std::to_string(p.id) + R"(,"Toll":)" + std::to_string(p.total) +
                           R"(,"Free":0,"Price":)" + std::to_string(p.price) + R"(,"Identifier":")" + Identifier(p.id) +
                           R"(","Special":)" + std::to_string(p.special) + "}");
            store::Store::Instance().AddCatalogProduct("club.an.dia.pack0" + std::to_string(p.id), "pack", true,
                                                       "¥" + std::to_string(p.price));
        }
        SetMaster({{"Dias", rows}});
    }
    // Sets the month's spending on the server's side. Call it before Enter, which waits for the
    // billing answer.
    void Paid(int amount) {
        Server().WithWorld([&](qx::standin::World& world) { world.Find(SampleId)->data["UserMonthlyPrice"] = amount; });
    }
    // Into the shop, through the age panel with that bracket, until the rows are ready.
    void Enter(int bracket) {
        // The log keeps the requests of earlier visits. A test that enters twice must wait for one
        // answer more than it already has, or the wait would end on the old one.
        const std::size_t asked = LogAt(BillingPath).size();
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_ShopCredit));
        RunFrames(2);
        auto* panel = engine::FindObjectOfType<Sh::ShopAgeVerificationPanel>();
        ASSERT_NE(panel, nullptr);
        // The first child of the panel is not a bracket, so bracket 0 is child 1 and bracket 2 is
        // child 3. The tests below use a cap of 5000 for bracket 0 and 20000 for bracket 1.
        if (bracket != NoBracket) panel->transform().GetChild(1 + bracket).GetComponent<ui::Toggle>()->SetIsOn(true);
        panel->transform().Find("EnterButton")->GetComponent<ui::Button>()->onClick().Invoke();
        UntilAnswered(BillingPath, asked + 1);
        RunFrames(5);
    }
    // Usable only while the shop scene is loaded, as the result of the search is dereferenced
    // unchecked.
    static Sh::ShopCreditScene& Scene() { return *engine::FindObjectOfType<Sh::ShopCreditScene>(); }
    // The listed packs by ID, in order, with whether each can be bought; hidden rows left out.
    static std::vector<std::pair<int, bool>> Rows() {
        std::vector<std::pair<int, bool>> rows;
        auto& list = *Scene().transform().Find("Contents");
        for (int i = 0; i < list.childCount(); ++i) {
            auto& row = list.GetChild(i);
            if (!row.gameObject().activeSelf() || row.gameObject().isDestroyPending()) continue;
            rows.emplace_back(row.GetComponent<Sh::ShopCreditListRow>()->DiaCatalog.Value()->ID(),
                              row.Find("BuyButton")->GetComponent<ui::Button>()->interactable());
        }
        return rows;
    }
    // Unlike Rows, this also looks at hidden rows and at those pending destruction, so finding a
    // pack here does not prove that it is shown.
    static engine::Transform* RowOf(int id) {
        auto& list = *Scene().transform().Find("Contents");
        for (int i = 0; i < list.childCount(); ++i)
            if (list.GetChild(i).GetComponent<Sh::ShopCreditListRow>()->DiaCatalog.Value()->ID() == id)
                return &list.GetChild(i);
        return nullptr;
    }
    // A closed dialog can linger until it is destroyed, so one with destruction pending does not
    // count as open. The cast gives null for a screen that is not an IConfirm.
    static IConfirm* Open(const std::string& screen) {
        for (auto* object : engine::FindObjectsOfType<Dravo::URP::Screen::ScreenPresenterBase>())
            if (object->gameObject().name() == screen && !object->gameObject().isDestroyPending())
                return dynamic_cast<IConfirm*>(object);
        return nullptr;
    }
    // Taps the pack's buy button and answers Yes, then runs until the purchase has ended.
    void Buy(int id) {
        auto* row = RowOf(id);
        ASSERT_NE(row, nullptr) << "pack " << id << " is listed";
        row->Find("BuyButton")->GetComponent<ui::Button>()->onClick().Invoke();
        Until([] { return Open("YesNoScreen") != nullptr; });
        // Stops here if the wait ended without the question, before the pointer is used below.
        ASSERT_NE(Open("YesNoScreen"), nullptr);
        RunFrames(30);  // the question has opened
        Open("YesNoScreen")->OkButton()->onClick().Invoke();
        // A finished purchase and a failed one both end in a ConfirmScreen, so one wait serves
        // both. A confirmation left open from before would end it at once, so close that first.
        Until([] { return Open("ConfirmScreen") != nullptr; });
        RunFrames(30);
    }
    // Every body text of the open confirmations, the last closed after reading.
    static std::vector<std::string> ConfirmTexts() { return Dialogs("ConfirmScreen"); }
};

TEST_F(ShopCreditTest, TheAllowanceIsTheCapLessTheMonthsPaidTotal) {
    struct Case {
        const char* what;
        int bracket;
        int paid;
        std::vector<Pack> packs;
        std::vector<std::pair<int, bool>> rows;
        bool capNotice;
    };
    // With 20000 as cap and 19000 paid, 1000 is left: the pack at 1000 can be bought, the one at
    // 1001 is listed but disabled. With nothing left, or no bracket chosen, no pack is listed and
    // the notice appears. In the top bracket a pack at 60000 can still be bought after 100000
    // paid.
    const std::vector<Case> cases{
        {"cap 20000, 19000 paid", 1, 19000, {{1, 100, 1000}, {2, 200, 1001}}, {{1, true}, {2, false}}, false},
        {"paid equal to the cap", 1, 20000, {{1, 100, 1000}}, {}, true},
        {"no bracket chosen", NoBracket, 0, {{1, 100, 1000}}, {}, true},
        {"the top bracket", 2, 100000, {{1, 100, 1000}, {2, 200, 60000}}, {{1, true}, {2, true}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Packs(c.packs);
        Paid(c.paid);
        // The steps of Enter written out, with ten frames instead of five after the answer before
        // rows and notices are read.
        const std::size_t before = LogAt(BillingPath).size();
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_ShopCredit));
        RunFrames(2);
        auto* panel = engine::FindObjectOfType<Sh::ShopAgeVerificationPanel>();
        ASSERT_NE(panel, nullptr);
        if (c.bracket != NoBracket) panel->transform().GetChild(1 + c.bracket).GetComponent<ui::Toggle>()->SetIsOn(true);
        panel->transform().Find("EnterButton")->GetComponent<ui::Button>()->onClick().Invoke();
        UntilAnswered(BillingPath, before + 1);
        RunFrames(10);
        EXPECT_EQ(Rows(), c.rows);
        // Compares the whole list, so a case without the notice fails on an unexpected one too.
        EXPECT_EQ(Dialogs("NoticeScreen"), c.capNotice ? std::vector<std::string>{Sh::ShopCreditScene::CapReached}
                                                         : std::vector<std::string>{});
        RunFrames(210);
    }
}

TEST_F(ShopCreditTest, PacksAreListedByTotalAndOneTimePacksUntilBoughtOnThisDevice) {
    // Sorted by total, pack 4 (50) comes before pack 2 (100), then 1 and 3 (300 each). Packs 5 and
    // 6 have the smallest totals and would lead the list if their Special value let them in.
    Packs({{1, 300, 100}, {2, 100, 100}, {3, 300, 100}, {4, 50, 100, 1}, {5, 10, 100, 0}, {6, 20, 100, 2}});
    Enter(2);
    EXPECT_EQ(Rows(), (std::vector<std::pair<int, bool>>{{4, true}, {2, true}, {1, true}, {3, true}}))
        << "equal totals keep the table order; Special 0 and 2 never listed";
    Buy(4);
    EXPECT_EQ(Rows(), (std::vector<std::pair<int, bool>>{{2, true}, {1, true}, {3, true}})) << "hidden at once";
    // The mark is stored under the master identifier, not the store's, here with "club.dia.pack04"
    // at its end.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("PurchasedSpecialItems" + Identifier(4)));
    RunFrames(210);
    Enter(2);
    EXPECT_EQ(Rows(), (std::vector<std::pair<int, bool>>{{2, true}, {1, true}, {3, true}})) << "and on later visits";
}

TEST_F(ShopCreditTest, ABoughtPackLowersTheAllowanceAndNoRowIsEnabledAgain) {
    Packs({{1, 610, 610}, {2, 3060, 3060}});
    Paid(0);
    Enter(0);  // cap 5000
    ASSERT_EQ(Rows(), (std::vector<std::pair<int, bool>>{{1, true}, {2, true}}));
    Buy(2);
    // On the scene this value is what may still be spent, 5000 - 3060 = 1940. The server's field
    // of the same name, set by Paid, is what has been spent.
    EXPECT_EQ(Scene().UserMonthlyPrice(), 5000 - 3060);
    // 1940 still covers pack 1 at 610 but not a second pack 2 at 3060.
    EXPECT_EQ(Rows(), (std::vector<std::pair<int, bool>>{{1, true}, {2, false}}));
    // A single purchase sends its receipt to the server once.
    EXPECT_EQ(LogAt(ReceiptPath).size(), 1U);
    EXPECT_EQ(ConfirmTexts(), std::vector<std::string>{"Bought ダイヤ x3,060"});
}

TEST_F(ShopCreditTest, EveryFailedPurchaseShowsTheFailureKeepsTheAllowanceAndClosesTheLoading) {
    using Kind = store::PurchaseOutcome::Kind;
    struct Case {
        const char* what;
        // Empty when the store is left to sell as usual, so that the refusal comes from the
        // server's receipt check.
        std::optional<store::PurchaseOutcome> outcome;
        bool refuseReceipt;
    };
    const std::vector<Case> cases{
        {"cancelled", store::PurchaseOutcome{Kind::Failure, store::PurchaseFailureReason::UserCancelled}, false},
        {"failed", store::PurchaseOutcome{Kind::Failure, store::PurchaseFailureReason::PaymentDeclined}, false},
        {"duplicate", store::PurchaseOutcome{Kind::Duplicate}, false},
        {"receipt refused", std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Packs({{1, 610, 610}});
        Paid(0);
        Enter(0);
        // The outcome is keyed by the store identifier that Packs registered, not by the one in
        // the master table.
        if (c.outcome) store::Store::Instance().ScriptPurchase("club.an.dia.pack01", *c.outcome);
        if (c.refuseReceipt)  // the server's pack 1 is another product: the receipt is not of it
            Server().WithWorld([](qx::standin::World& world) {
                // Changed only after Enter, when the client has already listed the pack under its
                // own identifier.
                world.master["Dias"].as_array()[0].as_object()["Identifier"] = "club.dia.other";
            });
        Buy(1);
        if (c.refuseReceipt) {
            // The server's refusal first; the failure follows once it is closed.
            Open("ConfirmScreen")->OkButton()->onClick().Invoke();
            Until([] { return Open("ConfirmScreen") != nullptr; });
            RunFrames(30);
        }
        EXPECT_EQ(Open("LoadingScreen"), nullptr);
        // The full cap is still there: none of these endings takes the 610 off.
        EXPECT_EQ(Scene().UserMonthlyPrice(), 5000);
        EXPECT_EQ(Rows(), (std::vector<std::pair<int, bool>>{{1, true}}));
        EXPECT_EQ(ConfirmTexts(), std::vector<std::string>{"Failed ダイヤ x610"});
        // Reading the texts may already have closed the dialog, hence the check. One left open
        // would end the wait in the next case's Buy too early.
        if (auto* failed = Open("ConfirmScreen")) failed->OkButton()->onClick().Invoke();
        RunFrames(30);
    }
}

TEST_F(ShopCreditTest, AStoreThatDoesNotStartDisablesEveryRow) {
    Packs({{1, 610, 610}, {2, 3060, 3060}});
    // Has to be scripted before Enter, as the shop starts the store during the visit. Bracket 2
    // would allow both packs, so the disabled buttons come from the store alone.
    store::Store::Instance().ScriptInitialization(false);
    Enter(2);
    EXPECT_EQ(Rows(), (std::vector<std::pair<int, bool>>{{1, false}, {2, false}}));
    EXPECT_EQ(ConfirmTexts(), std::vector<std::string>{"Store unavailable"});
}

TEST_F(ShopCreditTest, NoPackInTheMasterShowsTheShopClosed) {
    // With an empty table the closed message takes the place of the age question. Enter cannot be
    // used here, because it asserts that the age panel exists.
    SetMaster({{"Dias", {}}});
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_ShopCredit));
    RunFrames(10);
    EXPECT_EQ(engine::FindObjectOfType<Sh::ShopAgeVerificationPanel>(), nullptr);
    EXPECT_EQ(ConfirmTexts(), std::vector<std::string>{"Closed"});
}

TEST_F(ShopCreditTest, TheAndroidIdentifierMapsEveryOccurrenceBothWays) {
    // Both occurrences of "club" gain ".an", not just the first, and the way back strips both, so
    // a round trip returns the identifier it began with.
    EXPECT_EQ(Sh::ShopCreditScene::GetStoreIdentifier("club.dia.club"), "club.an.dia.club.an");
    EXPECT_EQ(Sh::ShopCreditScene::GetMasterIdentifier("club.an.dia.club.an"), "club.dia.club");
    EXPECT_EQ(Sh::ShopCreditScene::GetMasterIdentifier(Sh::ShopCreditScene::GetStoreIdentifier("club.dia.pack01")),
              "club.dia.pack01");
    // On iPhone neither direction changes anything, even for an identifier that already contains
    // ".an". The switch comes last because the checks above need Android.
    engine::Application::Current().SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(Sh::ShopCreditScene::GetStoreIdentifier("club.dia.club"), "club.dia.club");
    EXPECT_EQ(Sh::ShopCreditScene::GetMasterIdentifier("club.an.dia"), "club.an.dia");
}

// The history button replaces whatever popup is open by the history, with its close button only,
// and the history asks for its first page.
TEST_F(ShopCreditTest, TheHistoryButtonOpensTheHistoryWithItsCloseButtonOnly) {
    Packs({{1, 610, 610}});
    Enter(2);
    // Taken before the click, so the later asked + 1 shows that opening the history sends exactly
    // one request.
    const std::size_t asked = LogAt("api/users/dia_history").size();
    Scene().transform().Find("HistoriesButton")->GetComponent<ui::Button>()->onClick().Invoke();
    UntilAnswered("api/users/dia_history", 1);
    std::vector<Sh::ShopCreditHistoriesPanel*> open;
    // Panels already on their way out are left aside; exactly one live history must remain.
    for (auto* panel : engine::FindObjectsOfType<Sh::ShopCreditHistoriesPanel>())
        if (!panel->gameObject().isDestroyPending()) open.push_back(panel);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open.front()->Page(), 1);
    EXPECT_EQ(LogAt("api/users/dia_history").size(), asked + 1);
    EXPECT_TRUE(open.front()->transform().Find("CloseButton")->gameObject().activeSelf());
    EXPECT_FALSE(open.front()->transform().Find("EnterButton")->gameObject().activeSelf());
}

}  // namespace
}  // namespace Content::Shop
