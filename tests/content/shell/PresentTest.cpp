#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "game/data/users/UserPresentData.h"
#include "game/shell/present/PresentScene.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"
#include "tests/content/shell/StandinShellFixture.h"
#include "tools/standin/routes/Boxes.h"
#include "tools/standin/routes/Rules.h"

namespace Content::Shell {
namespace {

namespace Db = Selvora::VxModule::Database;
using qx::standin::boxes::Present;

constexpr const char* GetPresentPath = "api/items/get_present";

// Helpers beginning with World read the server's side; Rows(), HeldItems() and StoredToken() read
// the client's. Keeping the two apart is what lets a test show that an answer was really stored.
class PresentTest : public StandinShellFixture {
protected:
    // Has to follow the base setup, which installs the sample master that SetMaster replaces here
    // with a small one. {0} in the limit text is filled with the present's time.
    void SetUp() override {
        StandinShellFixture::SetUp();
        AddTexts({{"ReceiptLimit", "Limit {0}"}, {"ReceiptPresentMessage", "Presents received"}});
        // The Spell of a character is also the name of its picture. Still and voice settings lead
        // to a character by CharacterID and to a kind by CategoryID: 5 is voice, 4 still, 3 both,
        // and 9 is deliberately none of them.
        SetMaster({{"Items", {R"({"ID":1,"Name":"Ticket","ImageID":"item_001"})"}},
                   {"Staffs", {R"({"ID":7,"Name":"Aki","ImageID":"staff_002"})"}},
                   {"Avatars", {R"({"ID":40,"Name":"Maid dress","CharacterList":",5,7"})"}},
                   {"Characters",
                    {R"({"ID":1,"Nickname":"Mito","Spell":"sorane_mito"})", R"({"ID":5,"Spell":"kuwabe_lina"})",
                     R"({"ID":7,"Spell":"tebisa_rumo"})"}},
                   {"StillVoiceSettings",
                    {R"({"ID":11,"CategoryID":5,"CharacterID":7})", R"({"ID":12,"CategoryID":4,"CharacterID":5})",
                     R"({"ID":13,"CategoryID":3,"CharacterID":1})", R"({"ID":14,"CategoryID":9,"CharacterID":1})"}}});
    }

    // The same box in the server's world and in the client's records, as after a login.
    void Fill(const std::vector<Present>& presents) {
        // The JSON is taken from the server's rows after SetPresents, not written by hand, so the
        // client parses exactly the fields the server would send.
        std::string json;
        Server().WithWorld([&](qx::standin::World& world) {
            auto& account = *world.Find(SampleId);
            qx::standin::boxes::SetPresents(account, presents);
            json = boost::json::serialize(
                boost::json::object{{"UserPresents", qx::standin::rules::Rows(account, "UserPresents")}});
        });
        User().SetUserPresentData(std::make_shared<const Db::Users::UserPresentData>(Parse(json)));
    }
    // The frame after the move lets the screen fill its list. Call Fill() first, since the rows
    // come from the client's records.
    bool Enter() {
        if (!MoveTo(S::Selvora_Scenes_Present)) return false;
        RunFrames(1);
        return true;
    }

    static engine::Transform& Scene() {
        return engine::FindObjectOfType<Selvora::Scripts::Scene::PresentScene>()->transform();
    }
    static ui::Button& AllReceipt() { return *Scene().Find("AllReceiptButton")->GetComponent<ui::Button>(); }
    // The pointers are good only until the list is rebuilt, so call this again after every
    // receipt. It does not leave out rows that are pending destruction; the extra frames in
    // UntilAnswered give those time to go.
    static std::vector<engine::Transform*> Rows() {
        std::vector<engine::Transform*> rows;
        auto& list = *Scene().Find("Contents");
        for (std::int32_t i = 0; i < list.childCount(); ++i) rows.push_back(&list.GetChild(i));
        return rows;
    }

    // Everything a row shows, compared as a whole by the defaulted operator==, so that a field
    // that should have stayed untouched is checked too.
    struct RowView {
        std::string name, icon, chara;
        bool charaShown = false;
        std::string period;
        bool operator==(const RowView&) const = default;
    };
    static std::string SpriteOf(engine::Transform& row, const char* image) {
        const auto& sprite = row.Find(image)->GetComponent<ui::Image>()->sprite();
        return sprite ? sprite->name : std::string();
    }
    // The values are in the order of RowView's members, because the aggregate is filled by
    // position.
    static RowView View(engine::Transform& row) {
        return {row.Find("Name")->GetComponent<ui::RichText>()->text(), SpriteOf(row, "Icon"), SpriteOf(row, "Chara"),
                row.Find("Chara")->gameObject().activeSelf(), row.Find("Period")->GetComponent<ui::RichText>()->text()};
    }
    static void Receive(engine::Transform& row) {
        row.Find("ReceiptButton")->GetComponent<ui::Button>()->onClick().Invoke();
    }
    // Present IDs in the server's order; empty once everything has been received.
    std::vector<std::int64_t> WorldBox() {
        std::vector<std::int64_t> ids;
        Server().WithWorld([&](qx::standin::World& world) {
            for (const auto& present : qx::standin::rules::Rows(*world.Find(SampleId), "UserPresents"))
                ids.push_back(qx::standin::rules::Int(present.as_object(), "ID"));
        });
        return ids;
    }
    std::string WorldToken() { return Server().IssueTokenFor(SampleId); }
    // 0 when the account has no row for the item, so a difference can be taken whether or not it
    // was held before.
    std::int64_t WorldItems(std::int64_t itemId) {
        std::int64_t value = 0;
        Server().WithWorld([&](qx::standin::World& world) {
            auto& items = qx::standin::rules::Rows(*world.Find(SampleId), "UserItems");
            if (auto* row = qx::standin::rules::FindRow(items, "ItemID", itemId))
                value = qx::standin::rules::Int(*row, "Value");
        });
        return value;
    }
    static std::int32_t HeldItems(std::int32_t itemId) {
        const auto item = Selvora::Scripts::Utility::NuvelaData::UserItemData(itemId);
        return item ? item->Value() : 0;
    }
};

TEST_F(PresentTest, AnEmptyBoxShowsNoRowsAndCannotBeReceivedWhole) {
    Fill({});
    ASSERT_TRUE(Enter());
    EXPECT_TRUE(Rows().empty());
    EXPECT_FALSE(AllReceipt().interactable());
}

TEST_F(PresentTest, EachKindOfPresentShowsItsPictureAndName) {
    // No case sets a time, so all of them share this one line.
    const std::string period = "Limit 2024/01/31 23:59:59";
    struct Case {
        const char* name;
        Present present;
        RowView shown;
    };
    // The voice case, followed through: setting 11 has CategoryID 5 and CharacterID 7, and
    // character 7's Spell gives the picture "tebisa_rumo". Amounts appear only for items; the
    // staff member's 4 and the voice's 2 are not shown. An item missing from the master leaves its
    // name empty, and " x 5" still follows.
    const Case cases[] = {
        {"item of amount 3", {.id = 1, .itemId = 1, .value = 3}, {"Ticket x 3", "item_001", "", false, period}},
        {"staff member, no amount", {.id = 2, .staffId = 7, .value = 4}, {"Aki", "staff_002", "", false, period}},
        // The list begins with an empty entry: the first character is 5.
        {"costume", {.id = 3, .avatarId = 40}, {"Maid dress", "avatar", "kuwabe_lina", true, period}},
        {"voice", {.id = 4, .stillVoiceId = 11, .value = 2}, {"ボイス", "voice", "tebisa_rumo", true, period}},
        {"still", {.id = 5, .stillVoiceId = 12}, {"スチル", "still", "kuwabe_lina", true, period}},
        {"still and voice", {.id = 6, .stillVoiceId = 13}, {"スチル & ボイス", "still_voice", "sorane_mito", true, period}},
        {"other category: name and icon untouched", {.id = 7, .stillVoiceId = 14}, {"", "", "sorane_mito", true, period}},
        {"item the master lacks", {.id = 8, .itemId = 99, .value = 5}, {" x 5", "", "", false, period}},
        {"no known kind: only the period", {.id = 9}, {"", "", "", true, period}},
    };
    // One box holds all the cases, so row i belongs to case i. This depends on the screen keeping
    // the box's order, and the size assertion below guards the indexing.
    std::vector<Present> box;
    for (const Case& c : cases) box.push_back(c.present);
    Fill(box);
    ASSERT_TRUE(Enter());
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), std::size(cases));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(View(*rows[i]), cases[i].shown);
    }
    EXPECT_TRUE(AllReceipt().interactable());
}

TEST_F(PresentTest, ReceivingOneThenTheLastEmptiesTheBoxWithANoticeEachTime) {
    Fill({{.id = 21, .itemId = 1, .value = 3}, {.id = 22, .staffId = 7}});
    ASSERT_TRUE(Enter());
    ASSERT_EQ(Rows().size(), 2U);
    // Token and item count are noted before the receipt. The client's items were copied from the
    // server's in the base setup, so the server's count serves as the starting value for both.
    const std::string token = StoredToken();
    const std::int64_t items = WorldItems(1);

    Receive(*Rows()[0]);
    // The count is a running total for the path, not the number of new calls: 1 here and 2 after
    // the second receipt.
    UntilAnswered(GetPresentPath, 1);
    const auto first = LogAt(GetPresentPath);
    ASSERT_EQ(first.size(), 1U);
    // The mode stands at index 3 of the form and the present's ID at index 4, after three fields
    // that come with it.
    EXPECT_EQ(first[0].form.at(3), (std::pair<std::string, std::string>{"mode", "One"}));
    EXPECT_EQ(first[0].form.at(4), (std::pair<std::string, std::string>{"present_id", "21"}));
    EXPECT_EQ(WorldBox(), std::vector<std::int64_t>{22});
    ASSERT_EQ(Rows().size(), 1U);
    EXPECT_EQ(View(*Rows()[0]).name, "Aki");
    EXPECT_TRUE(AllReceipt().interactable());
    EXPECT_EQ(Dialogs("NoticeScreen"), std::vector<std::string>{"Presents received"});
    // Present 21 carries 3 tickets, and the client's own record must have grown by that much.
    EXPECT_EQ(HeldItems(1), items + 3);
    // A successful receipt changes the token. The first check shows that the old one was replaced,
    // the second that the new one is the server's.
    EXPECT_NE(StoredToken(), token);
    EXPECT_EQ(StoredToken(), WorldToken());

    RunFrames(210);  // the notice presses its own OK after 3 s
    // The first notice must be gone before the next receipt, or the check for a single notice
    // further down could not tell the two apart.
    ASSERT_TRUE(Dialogs("NoticeScreen").empty());
    Receive(*Rows()[0]);
    UntilAnswered(GetPresentPath, 2);
    EXPECT_TRUE(WorldBox().empty());
    EXPECT_TRUE(Rows().empty());
    EXPECT_FALSE(AllReceipt().interactable());
    EXPECT_EQ(Dialogs("NoticeScreen"), std::vector<std::string>{"Presents received"});
    EXPECT_NE(Selvora::Scripts::Utility::NuvelaData::UserStaffData(7), nullptr);
}

TEST_F(PresentTest, ReceiveAllTakesTheWholeBoxInOneCall) {
    Fill({{.id = 31, .itemId = 1, .value = 2}, {.id = 32, .itemId = 1, .value = 5}, {.id = 33, .avatarId = 40}});
    ASSERT_TRUE(Enter());
    const std::int64_t items = WorldItems(1);
    // The button for the whole box sends one request, however many presents there are.
    AllReceipt().onClick().Invoke();
    UntilAnswered(GetPresentPath, 1);
    const auto logged = LogAt(GetPresentPath);
    ASSERT_EQ(logged.size(), 1U);
    // Four fields against the five of a single receipt: the mode is the last one, as there is no
    // present to name.
    EXPECT_EQ(logged[0].form.size(), 4U) << "no present id for All";
    EXPECT_EQ(logged[0].form.at(3), (std::pair<std::string, std::string>{"mode", "All"}));
    EXPECT_TRUE(Rows().empty());
    EXPECT_FALSE(AllReceipt().interactable());
    // Both ticket presents are added up: 2 + 5 = 7.
    EXPECT_EQ(HeldItems(1), items + 7);
    EXPECT_TRUE(Selvora::Scripts::Utility::NuvelaData::UserProssessionAvatarData(40) != nullptr);
    EXPECT_EQ(Dialogs("NoticeScreen").size(), 1U);
}

TEST_F(PresentTest, ARefusedReceiptLeavesTheListAsItWasWithoutANotice) {
    // The client's box holds a present the server no longer has.
    Fill({{.id = 41, .itemId = 1}});
    ASSERT_TRUE(Enter());
    const std::string token = StoredToken();
    const std::int32_t held = HeldItems(1);
    // Emptied only after the screen is up, so the row can still be pressed while the server no
    // longer knows the present.
    Server().WithWorld([](qx::standin::World& world) { qx::standin::boxes::SetPresents(*world.Find(SampleId), {}); });
    Receive(*Rows()[0]);
    UntilAnswered(GetPresentPath, 1);
    EXPECT_EQ(Rows().size(), 1U);
    EXPECT_TRUE(AllReceipt().interactable());
    EXPECT_TRUE(Dialogs("NoticeScreen").empty());
    EXPECT_EQ(Dialogs("ConfirmScreen").size(), 1U) << "the server's message";
    // Items and token both stay as noted above. A refused call must not leave part of an answer
    // behind.
    EXPECT_EQ(HeldItems(1), held) << "nothing stored";
    EXPECT_EQ(StoredToken(), token);
}

TEST_F(PresentTest, LeavingTheScreenDuringAReceiptStillStoresWhatTheServerDid) {
    Fill({{.id = 51, .itemId = 1, .value = 4}});
    ASSERT_TRUE(Enter());
    const std::int64_t items = WorldItems(1);
    // The delay keeps the answer under way while the screen is left. It has to be scripted before
    // the button is pressed.
    Server().Script(GetPresentPath, {qx::standin::Fault::Delayed(std::chrono::milliseconds(1500))});
    Receive(*Rows()[0]);
    // From here the Present screen is gone, so storing the answer must not depend on the screen
    // that asked for it.
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Home));
    UntilAnswered(GetPresentPath, 1);
    EXPECT_TRUE(WorldBox().empty());
    EXPECT_EQ(StoredToken(), WorldToken()) << "the next call needs the new token";
    EXPECT_EQ(HeldItems(1), items + 4);
    const auto box = User().UserPresentData();
    // Checks the record and its list for null before emptiness is tested, so that missing data is
    // not mistaken for an empty box.
    ASSERT_TRUE(box && box->UserPresents());
    EXPECT_TRUE(box->UserPresents()->empty());
    EXPECT_TRUE(Dialogs("NoticeScreen").empty());
}

}  // namespace
}  // namespace Content::Shell
