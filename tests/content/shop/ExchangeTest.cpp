/*
 * Drives the exchange shop from the shop list through a shop's lines and the detail panel to the
 * exchange call, against a test server that keeps its own coins and goods. SetUp gives the client
 * the texts, the master rows and the server's own coin count, so both sides start from the same
 * balance. The helpers tap buttons by invoking onClick, then run frames until an answer or a scene
 * arrival is counted. The tests check what the rows and the panel show, how many exchange calls
 * reach the server, and where the player lands when a shop or its lines cannot be shown.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "content/shop/Shop.h"
#include "framework/presentation/dialog/screens/IConfirm.h"
#include "framework/presentation/screen/ScreenPresenterBase.h"
#include "game/data/users/UserExCoinData.h"
#include "game/data/users/UserProssessionAvatarData.h"
#include "game/shop/exchange/ExchangeDeteilPanel.h"
#include "game/shop/exchange/ExchangeItemScene.h"
#include "game/shop/exchange/ExchangeScene.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/widgets/Button.h"
#include "tests/content/shell/StandinShellFixture.h"

namespace Content::Shop {
namespace {

namespace Db = Selvora::VxModule::Database;
namespace Ex = Selvora::Scripts::Exchange;

constexpr const char* ListPath = "api/exchanges/index";
constexpr const char* LinesPath = "api/exchanges/item_list";
constexpr const char* GetItemPath = "api/exchanges/get_item";

// The stand-in's shops: shop 1 takes the coins of gacha type 1 (the sample player holds 30) for
// item 22 (10 coins), costume 70 (30) and extra episode 7 (50); shop 2 those of type 2 (60) for the
// still 20 and the voice 21. The client's master names those goods.
class ExchangeTest : public Shell::StandinShellFixture {
protected:
    void RegisterScreens(engine::Engine& engine) override { Content::Shop::Register(engine); }

    void SetUp() override {
        StandinShellFixture::SetUp();
        AddTexts({{"Message_Empty_Exchange", "No shops"},
                  {"Message_Empty_ExchangeItem", "No lines"},
                  {"Message_Conf_ExchangeItem", "Exchange?"},
                  {"Message_Comp_Exchange", "Exchanged"},
                  {"Episode", "Episode"},
                  {"Still", "Still"},
                  {"Voice", "Voice"},
                  {"StillVoice", "Still and voice"}});
        // The rows are linked by ID: episode 7 belongs to character 7, and the voices 30 and 32
        // carry its ID as ScenarioLevelID, while voice 31 carries 8 and so belongs to another
        // episode. Costume 70 lists its characters as ",5,7", with an empty first entry.
        SetMaster({{"Items", {R"({"ID":22,"Name":"Gacha ticket","ImageID":"item_022","Description":"Draws"})"}},
                   {"Avatars", {R"({"ID":70,"Name":"Twelve chars","CharacterList":",5,7"})"}},
                   {"Characters",
                    {R"({"ID":5,"Name":"Lina","Spell":"kuwabe_lina"})", R"({"ID":7,"Name":"Rumo","Spell":"tebisa_rumo"})"}},
                   {"BillingEpisodes", {R"({"ID":7,"CharacterID":7,"Title":"A summer festival night"})"}},
                   {"StillVoiceSettings",
                    {R"({"ID":20,"CategoryID":4,"CharacterID":5})", R"({"ID":21,"CategoryID":5,"CharacterID":7})",
                     R"({"ID":30,"CategoryID":2,"CharacterID":7,"ScenarioLevelID":7,"VoiceContents":"Fireworks"})",
                     R"({"ID":31,"CategoryID":2,"CharacterID":7,"ScenarioLevelID":8,"VoiceContents":"Other"})",
                     R"({"ID":32,"CategoryID":2,"CharacterID":7,"ScenarioLevelID":7,"VoiceContents":"Thank you"})"}}});
        // The balance is read out of the server's world instead of being written here, so the
        // values on screen and the server's own check of the price start from the same 30 coins.
        std::string coins;
        Server().WithWorld([&](qx::standin::World& world) {
            coins = boost::json::serialize(boost::json::object{
                {"UserExCoins", qx::standin::rules::Rows(*world.Find(SampleId), "UserExCoins")}});
        });
        User().SetUserExCoinData(std::make_shared<const Db::Users::UserExCoinData>(Parse(coins)));
        // By default the player owns no costume. A test that needs an owned one replaces this
        // collection before it enters the shop.
        User().SetUserProssessionAvatarData(Collection<Db::Users::UserProssessionAvatarData>({}));
    }

    // Through the shop list to the lines of one shop, as the player goes.
    void EnterShop(int index) {
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Exchange));
        // Answers are counted from the start of the test, so this waits for the first list; the
        // tap below needs the rows that this answer fills.
        UntilAnswered(ListPath, 1);
        auto& shops = *engine::FindObjectOfType<Ex::ExchangeScene>()->transform().Find("Contents");
        ASSERT_EQ(shops.childCount(), 2);
        // The count is taken before the tap, so an arrival that happens during Invoke itself is
        // still noticed.
        const int before = arrivals_;
        shops.GetChild(index).Find("ExchangeButton")->GetComponent<ui::Button>()->onClick().Invoke();
        Until([&] { return arrivals_ > before; });
        ASSERT_TRUE(SceneInfo::IsEqualScene(S::Selvora_Scenes_ExchangeItem, GetEngine().Scenes().GetActiveScene()));
        RunFrames(1);
    }
    // The exchange item scene entered with this argument and whatever shops and lines are held.
    void EnterItemScene(const std::string& argument) {
        const int before = arrivals_;
        Navigation().Navigator().MoveNavigate.Execute(SceneInfo::SceneName(S::Selvora_Scenes_ExchangeItem),
                                                      lang::Object::Make(argument),
                                                      Dravo::Procedure::Scene::NavigateOption::UnloadThis);
        // The wait gives up after 300 frames without failing by itself; the assertion at the end
        // reports a scene that never came.
        for (int i = 0; i < 300 && arrivals_ == before; ++i) RunFrames(1);
        RunFrames(1);
        ASSERT_NE(engine::FindObjectOfType<Ex::ExchangeItemScene>(), nullptr);
    }

    // The scene is looked up anew on each call, because a move replaces it. It must be loaded at
    // that moment, since the result is dereferenced directly.
    static engine::Transform& ItemScene() { return engine::FindObjectOfType<Ex::ExchangeItemScene>()->transform(); }
    static engine::Transform& Line(int index) { return ItemScene().Find("Contents")->GetChild(index); }
    static int LineCount() { return ItemScene().Find("Contents")->childCount(); }
    static std::string Text(engine::Transform& at, const char* part) {
        return at.Find(part)->GetComponent<ui::RichText>()->text();
    }
    static std::string Sprite(engine::Transform& at, const char* part) {
        // An image without a sprite gives an empty string, so a test can state "no picture" as an
        // expected value.
        const auto& sprite = at.Find(part)->GetComponent<ui::Image>()->sprite();
        return sprite ? sprite->name : std::string();
    }
    static bool Shown(engine::Transform& at, const char* part) { return at.Find(part)->gameObject().activeSelf(); }

    // The panel is found by its type after one frame, so the caller needs the item scene loaded
    // and a line at this index. The reference is valid for as long as the panel object lives.
    Ex::ExchangeDeteilPanel& OpenDetail(int index) {
        Line(index).Find("ExchangeButton")->GetComponent<ui::Button>()->onClick().Invoke();
        RunFrames(1);
        return *engine::FindObjectOfType<Ex::ExchangeDeteilPanel>();
    }
    static ui::Button& Yes(Ex::ExchangeDeteilPanel& panel) {
        return *panel.transform().Find("YesButton")->GetComponent<ui::Button>();
    }
    // Finds an open dialog by the name of its object and passes over one already marked for
    // destruction, so a dialog that is closing is not taken for an open one. The result is null
    // when no such screen is there, and also when the screen found does not implement IConfirm.
    static Dravo::URP::DIalog::IConfirm* OpenDialog(const std::string& screen) {
        for (auto* object : engine::FindObjectsOfType<Dravo::URP::Screen::ScreenPresenterBase>())
            if (object->gameObject().name() == screen && !object->gameObject().isDestroyPending())
                return dynamic_cast<Dravo::URP::DIalog::IConfirm*>(object);
        return nullptr;
    }
    // Counts the exchange calls in the server's log, so it shows calls actually sent, not taps
    // made.
    std::size_t Exchanges() const { return LogAt(GetItemPath).size(); }
    bool AtHome() { return SceneInfo::IsEqualScene(S::Selvora_Scenes_Home, GetEngine().Scenes().GetActiveScene()); }
};

// A player taps a shop, then a line: each lies on a line of its own, so every row's button takes
// taps, not only the one drawn last.
TEST_F(ExchangeTest, EveryShopAndEveryLineTakesTaps) {
    // The other tests invoke onClick directly and would not notice a covered button. This one
    // needs an event system of its own to ask which object a tap would reach.
    auto& system = engine::GameObject::Create("EventSystem");
    system.DontDestroyOnLoad();
    auto* events = system.AddComponent<ui::EventSystem>();
    auto reachable = [events](engine::Transform& rows, const char* what) {
        // Rows can cover each other only if there are two or more. A failure here leaves the
        // lambda, not the whole test.
        ASSERT_GE(rows.childCount(), 2) << what;
        for (std::int32_t i = 0; i < rows.childCount(); ++i) {
            // The buttons are probed, not clicked, since the loop needs the same rows in place for
            // the next index.
            const ui::TapResult probe = events->Probe(rows.GetChild(i).Find("ExchangeButton")->gameObject());
            EXPECT_TRUE(probe.reached()) << what << " " << i << ": " << probe.Describe();
        }
    };
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Exchange));
    UntilAnswered(ListPath, 1);
    RunFrames(2);
    auto& shops = *engine::FindObjectOfType<Ex::ExchangeScene>()->transform().Find("Contents");
    reachable(shops, "shop");
    const int before = arrivals_;
    shops.GetChild(0).Find("ExchangeButton")->GetComponent<ui::Button>()->onClick().Invoke();
    Until([&] { return arrivals_ > before; });
    RunFrames(2);
    reachable(*ItemScene().Find("Contents"), "line");
}

TEST_F(ExchangeTest, EachLineShowsItsGoodsCharacterPriceAndOwnedMark) {
    // Ownership is set before the shop is entered, so the lines are built with costume 70 already
    // owned.
    User().SetUserProssessionAvatarData(Collection<Db::Users::UserProssessionAvatarData>({R"({"AvatarID":70})"}));
    EnterShop(0);
    EXPECT_EQ(Text(ItemScene(), "UserExValue"), "30");
    EXPECT_EQ(Sprite(ItemScene(), "Banner"), "exchange_001");
    ASSERT_EQ(LineCount(), 3);
    // The trailing underscore keeps this type from hiding the fixture's Shown(), which the lambda
    // below calls.
    struct Shown_ {
        std::string icon, chara, name, price;
        bool charaShown, owned;
        bool operator==(const Shown_&) const = default;
    };
    auto view = [](engine::Transform& row) {
        return Shown_{Sprite(row, "Icon"), Sprite(row, "Chara"), Text(row, "Name"), Text(row, "Price"),
                      Shown(row, "Chara"), Shown(row, "Acquired")};
    };
    // The costume's list begins with an empty entry: its character is 5. Its 12-unit name is cut.
    EXPECT_EQ(view(Line(0)), (Shown_{"item_022", "", "Gacha ticket", "10", false, false}));
    // The name "Twelve chars" keeps its first nine characters before the dots, and the picture is
    // the Spell of character 5.
    EXPECT_EQ(view(Line(1)), (Shown_{"avatar", "kuwabe_lina", "Twelve ch...", "30", true, true}));
    // In the list the episode's title stays whole at 23 characters; it is the detail panel that
    // shortens it.
    EXPECT_EQ(view(Line(2)), (Shown_{"episode", "tebisa_rumo", "A summer festival night", "50", true, false}));
    EXPECT_TRUE(Line(1).Find("ExchangeButton")->GetComponent<ui::Button>()->interactable())
        << "owned goods stay exchangeable";
}

TEST_F(ExchangeTest, AnEpisodeLineListsTheEpisodeAndEachOfItsPaidVoices) {
    EnterShop(0);
    auto& panel = OpenDetail(2);
    EXPECT_EQ(Text(panel.transform(), "Category"), "Episode");
    EXPECT_EQ(Text(panel.transform(), "Name"), "Rumo");
    auto& details = *panel.transform().Find("Details");
    std::vector<std::string> titles, icons;
    for (int i = 0; i < details.childCount(); ++i) {
        titles.push_back(Text(details.GetChild(i), "Title"));
        icons.push_back(Sprite(details.GetChild(i), "Icon"));
    }
    // The 23-unit title keeps 17; the voice of another episode is not listed.
    EXPECT_EQ(titles, (std::vector<std::string>{"A summer festival...", "Fireworks", "Thank you"}));
    // The episode comes first with the scenario icon, followed by voices 30 and 32 in the order of
    // their master rows.
    EXPECT_EQ(icons, (std::vector<std::string>{"scenario_noframe", "voice_noframe", "voice_noframe"}));
}

// The mend: Yes does nothing from the tap until the call has ended, so two taps spend once.
TEST_F(ExchangeTest, ADoubleTapOnYesSendsOneExchange) {
    EnterShop(0);
    auto& panel = OpenDetail(0);
    // Item 22 costs 10, so the panel shows 30 before and 30 - 10 = 20 after.
    EXPECT_EQ(Text(panel.transform(), "PrevValue"), "30");
    EXPECT_EQ(Text(panel.transform(), "NextValue"), "20");
    // No frame runs between the two taps, so the second one meets the first call while it is still
    // under way.
    Yes(panel).onClick().Invoke();
    Yes(panel).onClick().Invoke();
    UntilAnswered(GetItemPath, 1);
    // These extra frames give a second call time to reach the log; counting at once could miss it.
    RunFrames(10);
    EXPECT_EQ(Exchanges(), 1U);
    EXPECT_FALSE(panel.gameObject().activeSelf()) << "a success hides the panel";
    EXPECT_EQ(Dialogs("NoticeScreen"), std::vector<std::string>{"Exchanged"});
    RunFrames(210);  // the notice closes itself after 3 s; the list shows the fresh balance
    EXPECT_EQ(Text(ItemScene(), "UserExValue"), "20");

    // A second exchange may follow the first once it has ended.
    auto& again = OpenDetail(0);
    // The new preview starts from the refreshed balance: 20 - 10 = 10. A panel still using the old
    // balance would show 20 again.
    EXPECT_EQ(Text(again.transform(), "NextValue"), "10");
    Yes(again).onClick().Invoke();
    UntilAnswered(GetItemPath, 2);
    EXPECT_EQ(Exchanges(), 2U);
}

TEST_F(ExchangeTest, APriceAboveTheCoinsShowsRedAndStillSendsAndARefusalFreesYes) {
    EnterShop(0);
    auto& panel = OpenDetail(2);
    // Extra episode 7 costs 50, so the remainder is 30 - 50 = -20, and a negative remainder is
    // wrapped in red markup.
    EXPECT_EQ(Text(panel.transform(), "NextValue"), "<color=red>-20</color>");
    Yes(panel).onClick().Invoke();
    UntilAnswered(GetItemPath, 1);
    auto* refusal = OpenDialog("ConfirmScreen");
    ASSERT_NE(refusal, nullptr) << "the server refuses: too few coins";
    refusal->OkButton()->onClick().Invoke();
    RunFrames(30);
    EXPECT_TRUE(panel.gameObject().activeSelf()) << "a refusal leaves the panel open";
    // A second call in the log is the proof that the refusal released Yes; a button still locked
    // would leave the count at 1.
    Yes(panel).onClick().Invoke();
    UntilAnswered(GetItemPath, 2);
    EXPECT_EQ(Exchanges(), 2U);
}

TEST_F(ExchangeTest, AnUnreadableAnswerShowsNothingAndFreesYesAgain) {
    EnterShop(0);
    auto& panel = OpenDetail(0);
    // One fault is scripted, so it spoils the first answer and the second tap gets a normal one.
    Server().Script(GetItemPath, {qx::standin::Fault::Kind::BodyHtml});
    Yes(panel).onClick().Invoke();
    // No frame has run since the tap, so the flag must rise within the tap itself. That is what
    // closes the gap for a second tap.
    EXPECT_TRUE(engine::FindObjectOfType<Ex::ExchangeItemScene>()->IsExchanging());
    UntilAnswered(GetItemPath, 1);
    EXPECT_FALSE(engine::FindObjectOfType<Ex::ExchangeItemScene>()->IsExchanging());
    EXPECT_TRUE(panel.gameObject().activeSelf());
    EXPECT_TRUE(Dialogs("NoticeScreen").empty());
    Yes(panel).onClick().Invoke();
    UntilAnswered(GetItemPath, 2);
    EXPECT_EQ(Exchanges(), 2U);
    EXPECT_FALSE(panel.gameObject().activeSelf()) << "the second try went through";
}

// The mend: a shop the held list lacks is not shown with another shop's lines.
TEST_F(ExchangeTest, AnArgumentNamingNoHeldShopShowsTheNoticeAndGoesHome) {
    // Shop 1 is entered first so that its three lines are held; otherwise finding no lines below
    // would prove nothing.
    EnterShop(0);
    ASSERT_EQ(LineCount(), 3);
    // The three arguments are a number that matches no held shop, a text that is not a number, and
    // an empty text.
    for (const std::string argument : {"9", "abc", ""}) {
        SCOPED_TRACE(argument);
        EnterItemScene(argument);
        // A failed assertion inside EnterItemScene ends that helper alone, so the loop has to stop
        // here before it reads a scene that is not there.
        if (HasFatalFailure()) return;
        EXPECT_EQ(LineCount(), 0) << "the lines of shop 1 are not shown";
        RunFrames(10);
        EXPECT_EQ(Dialogs("NoticeScreen"), std::vector<std::string>{"No lines"});
        Until([&] { return AtHome(); });
        ASSERT_TRUE(AtHome()) << GetEngine().Scenes().GetActiveScene().name();
        RunFrames(60);  // the move home arrives before the next one starts
    }
}

TEST_F(ExchangeTest, AShopWithoutLinesShowsTheNoticeAndGoesHome) {
    EnterShop(0);
    // Only the lines are replaced by an empty list; the held shops stay, so shop 1 is still found
    // and its balance of 30 is shown before the notice.
    Master().SetExchangeItemData(std::make_shared<const Db::ExchangeItemData>(Parse(R"({"ExchangeItems":[]})")));
    // Entering directly by argument keeps the empty list in use as it is held, without passing
    // through the shop list again.
    EnterItemScene("1");
    EXPECT_EQ(Text(ItemScene(), "UserExValue"), "30");
    RunFrames(10);
    EXPECT_EQ(Dialogs("NoticeScreen"), std::vector<std::string>{"No lines"});
    Until([&] { return AtHome(); });
    EXPECT_TRUE(AtHome());
}

}  // namespace
}  // namespace Content::Shop
