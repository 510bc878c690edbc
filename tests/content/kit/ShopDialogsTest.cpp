#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/container/DiExtends.h"
#include "framework/presentation/dialog/screens/IYesNo.h"
#include "framework/presentation/sound/Sound.h"
#include "game/data/utility/Nuvela.h"
#include "game/kit/items/ItemEmptyPanel.h"
#include "game/kit/purchase/NuvelaUi.h"
#include "game/kit/purchase/ItemBuyConfPanel.h"
#include "platform/engine/objects/Objects.h"
#include "platform/lang/Object.h"
#include "platform/ui/widgets/Button.h"
#include "tests/content/shell/StandinShellFixture.h"
#include "tests/platform/scenario/ScenarioContent.h"
#include "tools/standin/Fault.h"

namespace Content::Shell {
namespace {

namespace Db = Selvora::VxModule::Database;
namespace Ui = Selvora::Scripts::Ui;
using Selvora::Scripts::Shop::ItemBuyConfPanel;
using Selvora::Scripts::Utility::NuvelaData;
using Selvora::Scripts::Utility::NuvelaUi;

// Sample items: 4 is the club ticket (50 dia), 5 the ticket recovery (100 dia).
constexpr std::int32_t ClubTicket = 4;
constexpr std::int32_t TicketRecovery = 5;
// Used both to read the requests the server logged and to script failures for them.
constexpr const char* BuyPath = "api/items/buy";

// What a caller of a NuvelaUi stream is told, with the dia and items it then reads.
struct Told {
    // Units add up until told_ is reset, so a value of 1 also proves that the caller was not told
    // twice.
    int units = 0;
    bool completed = false;
    // The -1 means the caller was never told, which keeps it apart from a real count of 0.
    std::int32_t diaAtUnit = -1;
    std::int32_t itemsAtUnit = -1;
};

// The purchase path on the home screen against the stand-in, under an owner object of the screen.
class ShopDialogsTest : public StandinShellFixture {
protected:
    // The owner is created after the move, so that it belongs to the home scene and lasts as long
    // as the screen does.
    void SetUp() override {
        StandinShellFixture::SetUp();
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Home));
        owner_ = &engine::GameObject::Create("Owner");
    }

    // Dia and items are read inside the callback and not afterwards, because the point is what a
    // caller finds at the moment it is told. Completion is noted separately, as a stream may
    // complete without a unit.
    rx::Disposable Watch(const rx::Observable<rx::Unit>& stream, std::int32_t itemId) {
        return stream.Subscribe(
            [this, itemId](const rx::Unit&) {
                ++told_.units;
                told_.diaAtUnit = NuvelaData::UserDataManager().DiaProperty().Value();
                told_.itemsAtUnit = HeldItems(itemId);
            },
            [this] { told_.completed = true; });
    }
    // Reads the master and user records anew at each call, so a model made after a purchase starts
    // from the new count.
    static Ui::ItemDetailModelRef Model(std::int32_t itemId) {
        auto model = std::make_shared<Ui::ItemDetailModel>();
        model->Item = NuvelaData::MasterItemData(itemId);
        model->UserItem = NuvelaData::UserItemData(itemId);
        return model;
    }

    // A closed panel can still be found while its destruction is pending, so those are skipped.
    // Null means no panel of the type is open.
    template <class T>
    static T* Live() {
        for (auto* found : engine::FindObjectsOfType<T>())
            if (!found->gameObject().isDestroyPending()) return found;
        return nullptr;
    }
    // A failed assertion leaves this helper but not the test that called it.
    static void Click(engine::Component& on, const char* name) {
        auto* found = on.transform().Find(name);
        ASSERT_NE(found, nullptr) << name;
        found->GetComponent<ui::Button>()->onClick().Invoke();
    }
    // The interface is not itself a component, so the cast goes across to the object behind it. A
    // screen that is no component counts as not live.
    static bool Live(const Dravo::URP::DIalog::IConfirm& screen) {
        const auto* component = dynamic_cast<const engine::Component*>(&screen);
        return component != nullptr && !component->gameObject().isDestroyPending();
    }
    // The open notice or question, null when none is open.
    template <class Screen = Dravo::URP::DIalog::IConfirm>
    static Screen* OpenDialog() {
        // Screens whose body is null are passed over, so callers may read the body's text without
        // a check of their own.
        for (auto* screen : engine::FindObjectsOfType<Screen>())
            if (Live(*screen) && screen->Body() != nullptr) return screen;
        return nullptr;
    }
    // Returns an empty string when nothing is open, which is what the waiting loops test for.
    static std::string DialogBody() {
        auto* screen = OpenDialog();
        return screen ? screen->Body()->text() : std::string();
    }
    int Sounds(const char* clip) const {
        int count = 0;
        for (const auto& event : audio_.Events())
            if (event.Kind == audio::AudioEventKind::Play && event.Clip == clip) ++count;
        return count;
    }

    // Opens the confirmation for `itemId` (through the item-empty panel when `viaEmpty`) and
    // presses enter until the purchase's notice is up.
    void BuyUpToTheNotice(std::int32_t itemId, bool viaEmpty) {
        // On either path the caller watches a single stream. Entering the item-empty panel leads
        // on to the confirmation without a new subscription.
        if (viaEmpty) {
            // Kept in a member, because the notice is still open when this helper returns and the
            // stream has yet to report.
            subscription_ = Watch(NuvelaUi::ShowItemEmptyPanelAsObservable(owner_->transform(), Model(itemId)), itemId);
            RunFrames(1);
            auto* empty = Live<Ui::ItemEmptyPanel>();
            ASSERT_NE(empty, nullptr);
            Click(*empty, "EnterButton");
        } else {
            subscription_ = Watch(
                NuvelaUi::ShowItemBuyConfPanelAsObservable(owner_->transform(), NuvelaData::MasterItemData(itemId)),
                itemId);
        }
        // The confirmation needs a frame after it is opened, whichever way it came, before its
        // button is pressed.
        RunFrames(1);
        auto* confirmation = Live<ItemBuyConfPanel>();
        ASSERT_NE(confirmation, nullptr);
        Click(*confirmation, "EnterButton");
        // The request takes a number of frames that is not fixed, so the helper waits for a text
        // to appear and then checks that it is the purchase notice and not an error.
        Until([] { return !DialogBody().empty(); });
        ASSERT_EQ(DialogBody(), "Bought " + *NuvelaData::MasterItemData(itemId)->Name());
    }

    engine::GameObject* owner_ = nullptr;
    Told told_;
    rx::Disposable subscription_;
};

TEST_F(ShopDialogsTest, TheItemEmptyPanelNamesTheShortageByItemType) {
    struct Case {
        std::int32_t item;
        const char* message;
    };
    // Two items of different types, both short: the ticket recovery names the cafe ticket, the
    // club ticket gets the general text.
    for (const Case& c : {Case{TicketRecovery, "Message_EmptyCafeTicketToShop text"},
                          Case{ClubTicket, "Message_EmptyItemToShop text"}}) {
        SCOPED_TRACE(c.item);
        auto subscription = Watch(NuvelaUi::ShowItemEmptyPanelAsObservable(owner_->transform(), Model(c.item)), c.item);
        RunFrames(1);
        auto* panel = Live<Ui::ItemEmptyPanel>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->transform().Find("Message")->GetComponent<ui::RichText>()->text(), c.message);
        EXPECT_EQ(panel->ValueProperty.Value()->Item->ID(), c.item);
        Click(*panel, "CloseButton");
        // Gives the closed panel time to go before the next one opens.
        RunFrames(2);
    }
    EXPECT_TRUE(told_.completed);
    // These totals cover both cases: no unit from either, and two cancel sounds, one for each
    // close.
    EXPECT_EQ(told_.units, 0);
    EXPECT_EQ(Sounds("se_cancel"), 2);
    EXPECT_TRUE(LogAt(BuyPath).empty());
}

TEST_F(ShopDialogsTest, EnterThenBuyTellsTheCallerOnceAfterTheNoticeWithTheNewRecords) {
    // The counts are taken before the purchase, so the checks below rest on differences and not on
    // the sample's own numbers.
    const std::int32_t diaBefore = NuvelaData::UserDataManager().DiaProperty().Value();
    const std::int32_t itemsBefore = HeldItems(ClubTicket);
    BuyUpToTheNotice(ClubTicket, true);
    // Stored before the notice opened; the caller is told only when it has closed.
    EXPECT_EQ(StoredToken(), Server().IssueTokenFor(SampleId));
    EXPECT_EQ(HeldItems(ClubTicket), itemsBefore + 1);
    EXPECT_EQ(told_.units, 0);
    RunFor(3.1);  // the notice closes by itself
    EXPECT_EQ(DialogBody(), "");
    EXPECT_EQ(told_.units, 1);
    EXPECT_TRUE(told_.completed);
    // The club ticket costs 50 dia, so a player with 500 would read 450 here, already at the
    // moment of being told.
    EXPECT_EQ(told_.diaAtUnit, diaBefore - 50);
    EXPECT_EQ(told_.itemsAtUnit, itemsBefore + 1);
    const auto posts = LogAt(BuyPath);
    ASSERT_EQ(posts.size(), 1u);
    // Looks at the last three form fields, in their order, and leaves those in front of them
    // unchecked. The size check above guards the access to the first post.
    const std::vector<std::pair<std::string, std::string>> tail(posts[0].form.end() - 3, posts[0].form.end());
    EXPECT_EQ(tail, (std::vector<std::pair<std::string, std::string>>{
                        {"buy_type", "dia"}, {"value", "1"}, {"item_id", std::to_string(ClubTicket)}}));
    EXPECT_EQ(Sounds("se_ok"), 2);  // enter on each panel
}

TEST_F(ShopDialogsTest, ARefusedOrFailedPurchaseShowsThePipelinesDialogAndNothingElse) {
    struct Case {
        const char* name;
        bool refused;  // else every attempt fails in transport
        const char* dialog;
    };
    // A null dialog means that the text is not compared; that a confirm screen opened is still
    // required.
    const Case cases[] = {{"refused: too few dia on the server", true, "ダイヤが足りません"},
                          {"transport failure", false, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that the checks on units and completion speak of this case
        // alone.
        told_ = {};
        if (c.refused) {
            // Empties the dia in the server's world and not in the client's records. The client
            // still believes it can pay, so the request is sent and the server refuses it.
            Server().WithWorld([](qx::standin::World& world) {
                auto& profile = world.Find(SampleId)->Profile();
                profile["DiaFree"] = 0;
                profile["DiaToll"] = 0;
            });
        } else {
            // Enough failures in a row to outlast the attempts made for one purchase; with fewer,
            // a later attempt could succeed.
            Server().Script(BuyPath, std::vector<qx::standin::Fault>(5, qx::standin::Fault::Kind::Http500));
        }
        const std::string token = StoredToken();
        const std::int32_t items = HeldItems(ClubTicket);
        const std::int32_t dia = NuvelaData::UserDataManager().DiaProperty().Value();
        // The log keeps growing from case to case, so the number so far is the baseline. The check
        // asks for more, not for one more, because a failing request may be sent several times.
        const std::size_t posts = LogAt(BuyPath).size();
        subscription_ = Watch(
            NuvelaUi::ShowItemBuyConfPanelAsObservable(owner_->transform(), NuvelaData::MasterItemData(ClubTicket)),
            ClubTicket);
        RunFrames(1);
        auto* confirmation = Live<ItemBuyConfPanel>();
        ASSERT_NE(confirmation, nullptr);
        Click(*confirmation, "EnterButton");
        Until([] { return !Dialogs("ConfirmScreen").empty(); });
        RunFor(4);  // past a notice's own close, had one opened
        ASSERT_EQ(Dialogs("ConfirmScreen").size(), 1u);
        if (c.dialog != nullptr) {
            EXPECT_EQ(Dialogs("ConfirmScreen").front(), c.dialog);
        }
        EXPECT_TRUE(Dialogs("NoticeScreen").empty()) << "no purchase notice";
        EXPECT_GT(LogAt(BuyPath).size(), posts);
        EXPECT_EQ(told_.units, 0);
        EXPECT_FALSE(told_.completed) << "the stream emits nothing further";
        // Items, dia and token must be as they were before the click, so a failure leaves no
        // half-stored purchase.
        EXPECT_EQ(HeldItems(ClubTicket), items);
        EXPECT_EQ(NuvelaData::UserDataManager().DiaProperty().Value(), dia);
        EXPECT_EQ(StoredToken(), token);
        auto* dialog = OpenDialog();
        ASSERT_NE(dialog, nullptr);
        dialog->OkButton()->onClick().Invoke();
        RunFor(1);
        // The stream neither emits nor completes after a failure, so the subscription has to be
        // ended by hand before the next case.
        subscription_.Dispose();
        // Takes the scripted failures away again, so none of them reaches a later request.
        Server().Script(BuyPath, {});
    }
}

TEST_F(ShopDialogsTest, ClosingTheConfirmationCompletesAndPostsNothing) {
    subscription_ = Watch(
        NuvelaUi::ShowItemBuyConfPanelAsObservable(owner_->transform(), NuvelaData::MasterItemData(ClubTicket)),
        ClubTicket);
    RunFrames(1);
    auto* panel = Live<ItemBuyConfPanel>();
    ASSERT_NE(panel, nullptr);
    Click(*panel, "CloseButton");
    // Half a second covers the closing of the panel, after which it must be gone and the stream
    // complete.
    RunFor(0.5);
    EXPECT_TRUE(told_.completed);
    EXPECT_EQ(told_.units, 0);
    EXPECT_EQ(Sounds("se_cancel"), 1);
    EXPECT_EQ(Live<ItemBuyConfPanel>(), nullptr);
    EXPECT_TRUE(LogAt(BuyPath).empty());
}

TEST_F(ShopDialogsTest, TheThankYouVoiceFollowsTheEffectsSwitch) {
    const auto favourite = NuvelaData::MasterCharacterData(NuvelaData::UrgeCharacterId());
    ASSERT_NE(favourite, nullptr);
    // The voice file depends on the chosen character, so the name is worked out the same way as in
    // the shop and a clip is provided under it.
    const std::string file = Selvora::Scripts::Utility::Nuvela::VoiceSe::FileName(
        Selvora::Scripts::Utility::Nuvela::VoiceSe::Code::Shop_ThankYou, favourite.get());
    // A catalogue of its own holds the language table too: the texts are read from the current one.
    using Entry = scenario::testing::ScenarioContent::Entry;
    scenario::testing::ScenarioContent content(
        DataPath() / "voices",
        std::vector<Entry>{{"SelvoraProject/Sound/Voice/" + file + ".wav", "AudioClip", std::nullopt, false, false},
                           {std::string(scenario::LanguageManager::TablePath), "Text", Language(), false, false}});
    struct Case {
        bool effects;
        float expected;
    };
    // With effects off the voice is still played, at volume 0, so the list holds one entry of 0
    // and is not empty.
    for (const Case& c : {Case{true, 0.6f}, Case{false, 0.0f}}) {
        SCOPED_TRACE(c.effects);
        auto& se = *Dravo::Di::DiExtends::GetManager<Dravo::Audio::Sound>(*this).SoundSetting().Se();
        se.Enable.SetValue(c.effects);
        se.Volume.SetValue(0.6f);
        // Clears the log after the settings are changed, so the voices found below belong to this
        // purchase.
        audio_.Clear();
        BuyUpToTheNotice(ClubTicket, false);
        // The notice closes within this time, so a voice played during or just after it is
        // included.
        RunFor(3.1);
        std::vector<float> voices;
        for (const auto& event : audio_.Events())
            if (event.Kind == audio::AudioEventKind::Play && event.Group == "Voice") voices.push_back(event.Volume);
        EXPECT_EQ(voices, std::vector<float>{c.expected});
    }
}

TEST_F(ShopDialogsTest, TheShortageDialogGoesToTheDiaShopWithTheLatestArgument) {
    struct Case {
        bool yes;
        const char* sound;
        S scene;
    };
    // The "no" case runs first, as it stays on the home screen; the "yes" case ends in the dia
    // shop.
    for (const Case& c : {Case{false, "se_cancel", S::Selvora_Scenes_Home}, Case{true, "se_ok", S::Selvora_Scenes_ShopCredit}}) {
        SCOPED_TRACE(c.yes);
        // Entered with an argument of its own, which the dia shop must be given again.
        const lang::Object argument = lang::Object::Make(std::string("entered with"));
        // The move goes from home to home, so the active scene cannot tell when it is done. The
        // arrival counter can, and the loop gives up after 300 frames.
        const int before = arrivals_;
        Navigation().Navigator().MoveNavigate.Execute(SceneInfo::SceneName(S::Selvora_Scenes_Home), argument,
                                                      Dravo::Procedure::Scene::NavigateOption::UnloadThis);
        for (int i = 0; i < 300 && arrivals_ == before; ++i) RunFrames(1);
        // The move unloaded the previous screen and its owner with it.
        owner_ = &engine::GameObject::Create("Owner");
        SetProfile({});  // no dia: the confirmation offers the shortage button
        told_ = {};
        audio_.Clear();
        subscription_ = Watch(
            NuvelaUi::ShowItemBuyConfPanelAsObservable(owner_->transform(), NuvelaData::MasterItemData(ClubTicket)),
            ClubTicket);
        RunFrames(1);
        auto* panel = Live<ItemBuyConfPanel>();
        ASSERT_NE(panel, nullptr);
        Click(*panel, "EmptyButton");
        // The confirmation has to close before the question opens, and both are checked once these
        // frames have passed.
        RunFrames(10);
        EXPECT_EQ(Live<ItemBuyConfPanel>(), nullptr);
        auto* question = OpenDialog<Dravo::URP::DIalog::IYesNo>();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->Body()->text(), "Message_EmptyDiaToShop text");
        EXPECT_EQ(question->Title()->text(), "Confirm text");
        // Drops the sounds of the empty button, so exactly one sound remains to be counted for the
        // answer.
        audio_.Clear();
        (c.yes ? question->OkButton() : question->NoButton())->onClick().Invoke();
        // Completion comes without a unit on either answer, because nothing was bought.
        for (int i = 0; i < 300 && !told_.completed; ++i) RunFrames(1);
        EXPECT_TRUE(told_.completed);
        EXPECT_EQ(told_.units, 0);
        EXPECT_EQ(Sounds(c.sound), 1);
        // Leaves time for a scene change. After "no" the same wait shows that the home scene
        // stays.
        RunFor(3);
        EXPECT_TRUE(SceneInfo::IsEqualScene(c.scene, GetEngine().Scenes().GetActiveScene()));
        if (c.yes) {
            // Must be the same object that was passed on entering, so that the dia shop can hand
            // it back later.
            EXPECT_TRUE(Navigation().LatestArgument().SameAs(argument));
        }
    }
    EXPECT_TRUE(LogAt(BuyPath).empty());
}

TEST_F(ShopDialogsTest, ASceneChangeDuringTheNoticeKeepsTheNewTokenAndItems) {
    const std::int32_t itemsBefore = HeldItems(ClubTicket);
    BuyUpToTheNotice(ClubTicket, false);
    // Leaves the screen while the notice is open, which takes away the owner and the panels but
    // must not undo what was stored.
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Mission));
    // Longer than the notice would have lasted, so anything tied to its closing has had its chance
    // to run.
    RunFor(3.5);
    EXPECT_EQ(StoredToken(), Server().IssueTokenFor(SampleId));
    EXPECT_EQ(HeldItems(ClubTicket), itemsBefore + 1);
    // The next call is accepted with what was stored.
    owner_ = &engine::GameObject::Create("Owner");
    // A second purchase proves that the stored token works: the server acts on the request and the
    // item count rises by one more.
    BuyUpToTheNotice(ClubTicket, false);
    EXPECT_EQ(HeldItems(ClubTicket), itemsBefore + 2);
    const auto posts = LogAt(BuyPath);
    // Checked before the second post is read, and it also shows that the scene change sent no
    // request of its own.
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_TRUE(posts[1].acted) << posts[1].outcome;
}

}  // namespace
}  // namespace Content::Shell
