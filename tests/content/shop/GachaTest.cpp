/*
 * Drives the gacha scenes from the list and banners through one gacha and its confirmation panel
 * to the results, against a test server that keeps its own balance. SetUp gives the client a held
 * gacha table and records each address the application opens, and single tests swap in their own
 * tickets, draw results or faults. Most steps follow one pattern: put data in place, enter a scene
 * with a gacha ID as text, tap, then wait for a counted answer or arrival. The checks cover prices
 * and buttons, single sending of a draw, allowed addresses, and the way home when there is nothing
 * to show.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "content/shell/home/Home.h"
#include "content/shop/Shop.h"
#include "game/data/gacha/BannerData.h"
#include "game/shop/banner/BannerList.h"
#include "game/shop/exchange/ExchangeScene.h"
#include "game/shop/gacha/GachaListScene.h"
#include "game/data/gacha/GachaData.h"
#include "game/data/gacha/GachaResultData.h"
#include "game/data/time/DateTimeEx.h"
#include "game/data/users/UserAdData.h"
#include "game/data/users/UserItemData.h"
#include "game/shop/gacha/GachaConfPanel.h"
#include "game/shop/gacha/GachaResultScene.h"
#include "game/shop/gacha/GachaScene.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"
#include "tests/content/shell/StandinShellFixture.h"

namespace Content::Shop {
namespace {

namespace Db = Selvora::VxModule::Database;
namespace G = Selvora::Scripts::Gacha;

constexpr const char* DrawPath = "api/gachas/index";
constexpr const char* ListPath = "api/gachas/gacha_list";

// The stand-in's gachas 1 and 2 are held, as after the gacha list; the sample player holds 1,500
// dia. Ticket item 5 is of the type "GachaTicket".
class GachaTest : public Shell::StandinShellFixture {
protected:
    void RegisterScreens(engine::Engine& engine) override { Content::Shop::Register(engine); }

    void SetUp() override {
        StandinShellFixture::SetUp();
        AddTexts({{"Message_Gacha_Empty", "No gacha"},
                  {"Message_Gacha_Conf_One", "Draw once?"},
                  {"Message_Gacha_Conf_Continuous", "Draw ten?"},
                  {"GachaOne", "One"},
                  {"GachaContinuous", "Ten"}});
        // The three entries differ in their address: https, http and none at all. The server's
        // list has two gachas, so the table shrinking from three to two shows that an answer has
        // replaced it.
        HoldGachas(R"([{"ID":1,"ImageID":"gacha_001","ContentsUrl":"https://cosplay-club.example/gacha/1"},
                       {"ID":2,"ImageID":"gacha_002","ContentsUrl":"http://cosplay-club.example/gacha/2"},
                       {"ID":3,"ImageID":"gacha_003"}])");
        // The handler stores each address in opened_ instead of opening it, which lets a test
        // compare exactly what a tap asked for.
        GetEngine().App().SetUrlHandler([this](std::string_view url) { opened_.emplace_back(url); });
    }

    static void HoldGachas(const std::string& gachas) {
        // The text passed in must be a JSON array, because it is placed as the value of "Gachas".
        // Each call swaps in a whole new table.
        Master().SetGachaData(std::make_shared<const Db::GachaData>(Parse(R"({"Gachas":)" + gachas + "}")));
    }
    // The client's master and items for the tickets: none, or this many.
    void Tickets(std::optional<int> held) {
        // Item 5 counts as a ticket through its type: ItemTypeID 9 leads to the row named
        // "GachaTicket".
        SetMaster({{"ItemTypes", {R"({"ID":9,"Name":"GachaTicket"})"}},
                   {"Items", {R"({"ID":5,"ItemTypeID":9,"Name":"Ticket"})"}}});
        std::vector<std::string> rows;
        // Without a value no row is written for item 5, which is a different case from a row
        // holding 0.
        if (held) rows.push_back(R"({"ItemID":5,"Value":)" + std::to_string(*held) + "}");
        User().SetUserItemData(Collection<Db::Users::UserItemData>(rows));
    }

    void Enter(S scene, const std::string& argument) {
        // Taken before the move so that even an immediate arrival counts. The wait below ends
        // after 300 frames without reporting a failure, so the caller has to check where it
        // landed.
        const int before = arrivals_;
        Navigation().Navigator().MoveNavigate.Execute(SceneInfo::SceneName(scene), lang::Object::Make(argument),
                                                      Dravo::Procedure::Scene::NavigateOption::UnloadThis);
        for (int i = 0; i < 300 && arrivals_ == before; ++i) RunFrames(1);
        RunFrames(1);
    }
    bool At(S scene) { return SceneInfo::IsEqualScene(scene, GetEngine().Scenes().GetActiveScene()); }

    static engine::Transform& Scene() { return engine::FindObjectOfType<G::GachaScene>()->transform(); }
    static void Tap(engine::Transform& at, const char* button) {
        at.Find(button)->GetComponent<ui::Button>()->onClick().Invoke();
    }
    // Taps one of the scene's draw buttons and finds the panel by type a frame later. With two
    // panels alive the lookup could return the wrong one, so a test that opens a second panel in
    // the same scene destroys the first.
    G::GachaConfPanel& OpenConf(const char* button) {
        Tap(Scene(), button);
        RunFrames(1);
        return *engine::FindObjectOfType<G::GachaConfPanel>();
    }
    static std::string Text(engine::Transform& at, const char* part) {
        return at.Find(part)->GetComponent<ui::RichText>()->text();
    }
    // Reads the part's own active flag, so a part inside a hidden block can still be reported as
    // shown.
    static bool Shown(engine::Transform& at, const char* part) { return at.Find(part)->gameObject().activeSelf(); }
    static std::string Sprite(engine::Transform& at, const char* part) {
        const auto& sprite = at.Find(part)->GetComponent<ui::Image>()->sprite();
        return sprite ? sprite->name : std::string();
    }

    std::vector<std::string> opened_;
};

TEST_F(GachaTest, AnArgumentNamingNoHeldGachaShowsTheNoticeAndGoesHome) {
    struct Case {
        const char* what;
        std::string argument;
        bool table;
    };
    // Answers are counted over the whole test, so each round waits for one more home answer than
    // the last: 1, then 2, then 3.
    std::size_t homes = 0;
    for (const Case& c : std::vector<Case>{{"unknown id", "9", true}, {"not a number", "abc", true},
                                           {"no table held", "1", false}}) {
        SCOPED_TRACE(c.what);
        // The argument "1" would name a held gacha, so with the table removed it is the missing
        // table that leads to the notice.
        if (!c.table) Master().SetGachaData(nullptr);
        Enter(S::Selvora_Scenes_Gacha, c.argument);
        RunFrames(10);
        EXPECT_EQ(Dialogs("NoticeScreen"), std::vector<std::string>{"No gacha"});
        Until([&] { return At(S::Selvora_Scenes_Home); });
        ASSERT_TRUE(At(S::Selvora_Scenes_Home));
        // Home's day check answers with the gacha table: the next case sets its own only after
        // that answer, however late the machine gives it.
        UntilAnswered("api/users/check_date_change", ++homes);
        RunFrames(60);
    }
}

TEST_F(GachaTest, TheConfirmationOffersEachCurrencyOnlyWhenItCovers) {
    struct Case {
        const char* what;
        const char* button;
        std::optional<int> tickets;
        // The expected texts include the thousands separator and the red markup, since the labels
        // are compared as raw text.
        std::string ticketPrev, ticketNext;
        bool ticketButton;
        std::string diaNext;
        bool diaButton;
    };
    // Ten draws cost 3,000 and one costs 300, in tickets or in dia. With 2,999 tickets the
    // remainder is -1 and the button is withheld; with 3,000 it is exactly 0, which still covers
    // the draw. Without a ticket record the count is 0, giving -300, while 1,500 dia leave 1,200.
    const std::vector<Case> cases{
        {"ten with 2999 tickets", "ContinuousButton", 2999, "2,999", "<color=red>-1</color>", false,
         "<color=red>-1,500</color>", false},
        {"ten with 3000 tickets", "ContinuousButton", 3000, "3,000", "0", true, "<color=red>-1,500</color>", false},
        {"one without a ticket record", "OneButton", std::nullopt, "0", "<color=red>-300</color>", false, "1,200", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The tickets are set before the scene is entered, and each case enters anew, so no panel
        // from the case before is reused.
        Tickets(c.tickets);
        Enter(S::Selvora_Scenes_Gacha, "1");
        auto& panel = OpenConf(c.button).transform();
        EXPECT_EQ(Text(panel, "TicketPrev"), c.ticketPrev);
        EXPECT_EQ(Text(panel, "TicketNext"), c.ticketNext);
        EXPECT_EQ(Shown(panel, "TicketButton"), c.ticketButton);
        // Each currency has a usable and an empty button in the same place, and exactly one of the
        // two may be shown.
        EXPECT_EQ(Shown(panel, "TicketEmptyButton"), !c.ticketButton);
        EXPECT_EQ(Text(panel, "DiaPrev"), "1,500");
        EXPECT_EQ(Text(panel, "DiaNext"), c.diaNext);
        EXPECT_EQ(Shown(panel, "DiaButton"), c.diaButton);
        EXPECT_EQ(Shown(panel, "DiaEmptyButton"), !c.diaButton);
    }
}

TEST_F(GachaTest, TheContinuousDrawShowsItsCaptionsAndPlusOneImages) {
    Enter(S::Selvora_Scenes_Gacha, "1");
    struct Case {
        const char* button;
        std::string message, caption, cost;
        bool plusOne;
    };
    for (const Case& c : std::vector<Case>{{"ContinuousButton", "Draw ten?", "Ten", "3,000", true},
                                           {"OneButton", "Draw once?", "One", "300", false}}) {
        SCOPED_TRACE(c.button);
        auto& panel = OpenConf(c.button).transform();
        EXPECT_EQ(Text(panel, "Message"), c.message);
        // All four blocks are checked, the hidden ones too, because which of them is shown depends
        // on the balance while the caption and the cost must be right in each.
        for (const char* block : {"TicketButton", "TicketEmptyButton", "DiaButton", "DiaEmptyButton"}) {
            auto& pay = *panel.Find(block);
            EXPECT_EQ(Text(pay, "Text"), c.caption) << block;
            EXPECT_EQ(Text(pay, "Value"), c.cost) << block;
            EXPECT_EQ(Shown(pay, "PlusOne"), c.plusOne) << block;
        }
        // The old panel has to be gone before the next one opens, as OpenConf searches by type.
        // The frames let the destruction take effect.
        engine::Destroy(&panel.gameObject());
        RunFrames(2);
    }
}

// The mend: from the tap until the call has ended the draw buttons do nothing.
TEST_F(GachaTest, ADoubleTapOnADrawButtonSendsOneDrawAndLeadsToTheResults) {
    Enter(S::Selvora_Scenes_Gacha, "1");
    auto& panel = OpenConf("OneButton");
    // Counted after entering the gacha scene and before the tap, so the next arrival is the move
    // to the results.
    const int entered = arrivals_;
    // Both taps fall in the same frame, before any answer can end the draw, so the second has to
    // be turned away by the drawing state alone.
    Tap(panel.transform(), "DiaButton");
    Tap(panel.transform(), "DiaButton");
    EXPECT_TRUE(panel.IsDrawing());
    UntilAnswered(DrawPath, 1);
    Until([&] { return arrivals_ > entered; });
    ASSERT_TRUE(At(S::Selvora_Scenes_GachaResult));
    const auto logged = LogAt(DrawPath);
    ASSERT_EQ(logged.size(), 1U);
    RunFrames(2);
    auto& contents = *engine::FindObjectOfType<G::GachaResultScene>()->transform().Find("Contents");
    // One row stands for one draw, and 1,500 - 300 = 1,200 dia confirms a single payment; two
    // would have left 900.
    EXPECT_EQ(contents.childCount(), 1);
    EXPECT_EQ(User().DiaProperty().Value(), 1200);

    // Retry returns to the same gacha.
    const int before = arrivals_;
    Tap(engine::FindObjectOfType<G::GachaResultScene>()->transform(), "RetryButton");
    Until([&] { return arrivals_ > before; });
    ASSERT_TRUE(At(S::Selvora_Scenes_Gacha));
    // The gacha travels as text, so the argument is asked for as a string and checked for null
    // before it is compared.
    const auto* argument = Navigation().LatestArgumentType<std::string>();
    ASSERT_NE(argument, nullptr);
    EXPECT_EQ(*argument, "1");
}

TEST_F(GachaTest, ARefusedDrawFreesTheButtonsAgain) {
    Tickets(3000);  // the client's count; the server holds none of item 5
    Enter(S::Selvora_Scenes_Gacha, "1");
    auto& panel = OpenConf("OneButton");
    // The client believes it holds 3,000 tickets, so the ticket button is offered for a cost of
    // 300 and the refusal comes from the server.
    Tap(panel.transform(), "TicketButton");
    UntilAnswered(DrawPath, 1);
    // The panel reference is used after the answer, which works because a refusal leaves the scene
    // in place.
    Until([&] { return !panel.IsDrawing(); });
    EXPECT_FALSE(panel.IsDrawing());
    EXPECT_TRUE(At(S::Selvora_Scenes_Gacha)) << "no move after a refusal";
}

// The mend: only an https address opens.
TEST_F(GachaTest, TheContentsButtonOpensOnlyAnHttpsAddress) {
    struct Case {
        std::string gacha;
        std::vector<std::string> opened;
    };
    // Gacha 1 has an https address, gacha 2 an http one and gacha 3 none; just the first may reach
    // the handler.
    for (const Case& c : std::vector<Case>{{"1", {"https://cosplay-club.example/gacha/1"}}, {"2", {}}, {"3", {}}}) {
        SCOPED_TRACE(c.gacha);
        opened_.clear();
        Enter(S::Selvora_Scenes_Gacha, c.gacha);
        Tap(Scene(), "ContentsListButton");
        // No frame runs after the tap, so the address must be handed over during the tap itself.
        EXPECT_EQ(opened_, c.opened);
    }
}

TEST_F(GachaTest, ResultRowsShowEachPrizeByKind) {
    // The still and voice rows differ in CategoryID, and that picks the picture: 5 gives "voice",
    // 4 gives "still" and 3 gives "still_voice". The avatars' CharacterList texts test the choice
    // of the first entry, with and without an empty one in front.
    SetMaster({{"Items", {R"({"ID":1,"ImageID":"item_001"})"}},
               {"Avatars", {R"({"ID":40,"CharacterList":"3,5"})", R"({"ID":41,"CharacterList":",4"})"}},
               {"Characters",
                {R"({"ID":3,"Spell":"sorane_mito"})", R"({"ID":4,"Spell":"kuwabe_lina"})",
                 R"({"ID":5,"Spell":"tebisa_rumo"})"}},
               {"StillVoiceSettings",
                {R"({"ID":11,"CategoryID":5,"CharacterID":5})", R"({"ID":12,"CategoryID":4,"CharacterID":4})",
                 R"({"ID":13,"CategoryID":3,"CharacterID":3})"}}});
    // The results are stored directly, without a draw call, so one scene can show every case at
    // once. Target 13 arrives as "Still" but has category 3, which shows that the picture does not
    // follow TargetType alone.
    User().SetGachaResultData(std::make_shared<const Db::GachaResultData>(Parse(R"({"GachaResults":[
        {"TargetType":"Item","TargetID":1,"Value":1200,"ExFlg":false,"ExCoin":0},
        {"TargetType":"Avatar","TargetID":40,"Value":1,"ExFlg":true,"ExCoin":10},
        {"TargetType":"Avatar","TargetID":41,"Value":1,"ExFlg":false,"ExCoin":0},
        {"TargetType":"Voice","TargetID":11,"Value":1,"ExFlg":false,"ExCoin":0},
        {"TargetType":"Still","TargetID":12,"Value":1,"ExFlg":false,"ExCoin":0},
        {"TargetType":"Still","TargetID":13,"Value":1,"ExFlg":false,"ExCoin":0}]})")));
    Enter(S::Selvora_Scenes_GachaResult, "1");
    auto& contents = *engine::FindObjectOfType<G::GachaResultScene>()->transform().Find("Contents");
    struct View {
        std::string item, chara, value;
        bool charaShown, ex;
        bool operator==(const View&) const = default;
    };
    // The rows keep the order of the results. An item has no character, so that picture is hidden.
    // Avatar 40 lists "3,5" and takes character 3, and as a duplicate it shows its 10 coins
    // instead of its value of 1.
    const std::vector<View> expected{
        {"item_001", "", "x1,200", false, false},
        {"avatar", "sorane_mito", "x10", true, true},  // a duplicate shows its coins, not its value
        {"avatar", "kuwabe_lina", "x1", true, false},  // ",4": the first entry that is not empty
        {"voice", "tebisa_rumo", "x1", true, false},
        {"still", "kuwabe_lina", "x1", true, false},
        {"still_voice", "sorane_mito", "x1", true, false},
    };
    // A wrong count stops the test here, before the loop asks for a row that does not exist.
    ASSERT_EQ(contents.childCount(), static_cast<std::int32_t>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        auto& row = contents.GetChild(static_cast<std::int32_t>(i));
        EXPECT_EQ((View{Sprite(row, "Item"), Sprite(row, "Chara"), Text(row, "Value"), Shown(row, "Chara"),
                        Shown(row, "Ex")}),
                  expected[i]);
    }
}

TEST_F(GachaTest, TheResultSceneWithoutAStoredDrawIsEmptyAndRetryDoesNothing) {
    // The argument names a held gacha, but no draw result has been stored, so the scene has
    // nothing to list.
    Enter(S::Selvora_Scenes_GachaResult, "1");
    auto& scene = engine::FindObjectOfType<G::GachaResultScene>()->transform();
    EXPECT_EQ(scene.Find("Contents")->childCount(), 0);
    const int before = arrivals_;
    Tap(scene, "RetryButton");
    // There is no event to wait for when nothing should happen, so a fixed run of frames gives a
    // wrong move time to arrive.
    RunFrames(120);
    EXPECT_EQ(arrivals_, before);
}

TEST_F(GachaTest, TheListHoldsTheServersGachasAndARowOpensItsGacha) {
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_GachaList));
    UntilAnswered(ListPath, 1);
    const auto held = Master().GachaData();
    ASSERT_TRUE(held && held->Gachas());
    // SetUp held three gachas, so a size of 2 can come only from the answer.
    EXPECT_EQ(held->Gachas()->size(), 2U) << "the server's list replaced the held one";
    auto& contents = *engine::FindObjectOfType<G::GachaListScene>()->transform().Find("Contents");
    ASSERT_EQ(contents.childCount(), 2);
    EXPECT_EQ(Sprite(contents.GetChild(1), "Icon"), "gacha_002");
    const int before = arrivals_;
    // The second row is tapped because its index 1 and its gacha ID 2 differ; a row passing on its
    // index would not give "2".
    Tap(contents.GetChild(1), "GachaButton");
    Until([&] { return arrivals_ > before; });
    ASSERT_TRUE(At(S::Selvora_Scenes_Gacha));
    EXPECT_EQ(*Navigation().LatestArgumentType<std::string>(), "2");
}

// A player taps a row of the list: each row lies on a line of its own, so every row's button
// takes taps, not only the one drawn last.
TEST_F(GachaTest, EveryRowOfTheListTakesTaps) {
    // Probing needs an event system, which the tests that invoke onClick directly do without.
    auto& system = engine::GameObject::Create("EventSystem");
    system.DontDestroyOnLoad();
    auto* events = system.AddComponent<ui::EventSystem>();
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_GachaList));
    UntilAnswered(ListPath, 1);
    RunFrames(2);
    auto& contents = *engine::FindObjectOfType<G::GachaListScene>()->transform().Find("Contents");
    ASSERT_EQ(contents.childCount(), 2);
    for (std::int32_t i = 0; i < contents.childCount(); ++i) {
        // Probing leaves the list open, so the next row can be asked for in the same scene.
        const ui::TapResult probe = events->Probe(contents.GetChild(i).Find("GachaButton")->gameObject());
        EXPECT_TRUE(probe.reached()) << i << ": " << probe.Describe();
    }
}

TEST_F(GachaTest, AListWithoutGachasKeepsTheHeldTableAndGoesHomeAfterTheNotice) {
    // Two shared pointers are equal when they point to the same object, so the later comparison
    // also fails for a new table with the same content.
    const auto before = Master().GachaData();
    // The answer arrives, but its "Gachas" field has the wrong type. The client must treat this as
    // no gachas and must not store it over the table it holds.
    Server().Script(ListPath, {qx::standin::Fault::WrongType("Gachas")});
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_GachaList));
    UntilAnswered(ListPath, 1);
    RunFrames(10);
    EXPECT_EQ(Master().GachaData(), before);
    EXPECT_EQ(Dialogs("NoticeScreen"), std::vector<std::string>{"No gacha"});
    Until([&] { return At(S::Selvora_Scenes_Home); });
    EXPECT_TRUE(At(S::Selvora_Scenes_Home));
}

// Kinds 1 and 2 act on a tap, any other keeps the template's picture; a web banner opens only an
// https address (the mend).
TEST_F(GachaTest, ABannerOpensItsGachaOrItsHttpsAddressAndNothingElse) {
    struct Case {
        const char* what;
        std::string banner;
        std::string sprite;
        std::vector<std::string> opened;
        // Holds the expected argument when the banner leads to a gacha; without a value, no scene
        // move may follow the tap.
        std::optional<std::string> gacha;
    };
    const std::vector<Case> cases{
        {"web, https", R"({"GachaTypeID":0,"BannerTypeID":1,"Url":"https://cosplay-club.example/news","ImageID":"banner_001"})",
         "banner_001", {"https://cosplay-club.example/news"}, std::nullopt},
        {"web, http", R"({"GachaTypeID":0,"BannerTypeID":1,"Url":"http://cosplay-club.example/news","ImageID":"banner_001"})",
         "banner_001", {}, std::nullopt},
        {"web, no address", R"({"GachaTypeID":0,"BannerTypeID":1,"ImageID":"banner_001"})", "banner_001", {}, std::nullopt},
        {"gacha 7", R"({"BannerTypeID":2,"GachaTypeID":7,"ImageID":"banner_001"})", "banner_001", {}, "7"},
        {"kind 3", R"({"BannerTypeID":3,"GachaTypeID":1,"ImageID":"banner_001"})", "", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Exchange));
        UntilAnswered("api/exchanges/index", 1);
        opened_.clear();
        // The row becomes a child of the exchange scene, so it goes away when a tap leads to
        // another scene.
        auto& object = engine::Instantiate(*GetEngine().Resources().Load(Content::Shell::Home::BannerListRowPath),
                                           &engine::FindObjectOfType<Selvora::Scripts::Exchange::ExchangeScene>()->transform());
        // A plain reference would dangle after a move that destroys the row; the handle can be
        // asked later whether the object still lives.
        const engine::Handle<engine::GameObject> held(&object);
        auto* row = object.GetComponent<Selvora::Scripts::Shop::BannerListRow>();
        // substr(1) drops the case's opening brace so that the ID can go in front:
        // {"BannerTypeID":2,...} becomes {"ID":1,"BannerTypeID":2,...}.
        const auto data = std::make_shared<const Db::BannerData>(Parse(R"({"Banners":[{"ID":1,)" + c.banner.substr(1) + "]}"));
        // The pointer aims at the first banner but shares ownership of the whole parsed data, so
        // the banner stays valid for as long as the row holds it.
        row->BannerProperty.SetValueAndForceNotify(std::shared_ptr<const Db::Banner>(data, &(*data->Banners())[0]));
        RunFrames(1);
        const auto& sprite = object.GetComponent<ui::Image>()->sprite();
        EXPECT_EQ(sprite ? sprite->name : std::string(), c.sprite);
        const int before = arrivals_;
        Tap(object.transform(), "BannerButton");
        // The loop ends at the first arrival. For a banner that must not move, it runs all 120
        // frames and so gives a wrong move time to show.
        for (int i = 0; i < 120 && arrivals_ == before; ++i) RunFrames(1);
        EXPECT_EQ(opened_, c.opened);
        if (c.gacha) {
            // Gacha 7 is not in the held table, and such an argument ends in a notice and a move
            // home, so the scene is checked right on arrival.
            ASSERT_TRUE(At(S::Selvora_Scenes_Gacha));
            EXPECT_EQ(*Navigation().LatestArgumentType<std::string>(), *c.gacha);
        } else {
            EXPECT_EQ(arrivals_, before) << "no move";
        }
        // The move to a gacha takes the row with the scene it was on.
        if (auto* live = held.Get()) engine::Destroy(live);
        RunFrames(1);
    }
}

}  // namespace
}  // namespace Content::Shop

namespace Content::Shop {
namespace {

// The gacha's video button follows the ad's next play time, polled every half second, and only
// once the tutorial is over.
TEST_F(GachaTest, TheVideoButtonShowsWithinHalfASecondOfTheNextPlayTimeAfterTheTutorialOnly) {
    // The pass after the tutorial comes first, because the second pass sets the flag that puts the
    // player back into it.
    for (const bool tutorialDone : {true, false}) {
        SCOPED_TRACE(tutorialDone ? "after the tutorial" : "during the tutorial");
        if (!tutorialDone) SetTutorialFlag(1);
        Enter(S::Selvora_Scenes_Gacha, "1");
        ASSERT_NE(engine::FindObjectOfType<G::GachaScene>(), nullptr);
        // A whole second, so the stored time (whole seconds) is exactly two seconds on.
        GetEngine().SetUtcNow(std::chrono::system_clock::time_point(std::chrono::seconds(1798000000)));
        // The time is derived from the engine's clock, so the clock has to be set before this
        // line. The ad becomes playable two seconds later.
        const std::string next = Selvora::VxModule::Common::DateTimeEx::JpNow().AddSeconds(2).ToString();
        User().SetUserAdData(Collection<Db::Users::UserAdData>(
            {R"({"AdSettingID":7,"StartDays":"","NextPlayDays":")" + next + R"("})"}));
        // At 1.9 of the 2 seconds the button must still be hidden in both passes.
        RunFor(1.9);
        EXPECT_FALSE(Shown(Scene(), "VideoButton"));
        // The first 0.1 reaches the play time, one poll interval covers a poll that ran just
        // before it, and 0.02 is a margin for frame steps.
        RunFor(0.1 + G::GachaScene::AdPollSeconds + 0.02);
        EXPECT_EQ(Shown(Scene(), "VideoButton"), tutorialDone);
        // Several more polls pass here: the button must stay shown after the tutorial and must not
        // appear late during it.
        RunFor(5);
        EXPECT_EQ(Shown(Scene(), "VideoButton"), tutorialDone);
    }
}

}  // namespace
}  // namespace Content::Shop
