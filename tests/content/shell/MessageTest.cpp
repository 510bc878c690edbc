#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/shell/Messages.h"
#include "game/data/facade/NuvelaData.h"
#include "game/shell/message/MessageListRow.h"
#include "game/shell/message/MessageScene.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/resources/Resources.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "tests/content/shell/StandinShellFixture.h"
#include "tools/standin/Fault.h"
#include "tools/standin/routes/Boxes.h"

namespace Content::Shell {
namespace {

namespace Db = Selvora::VxModule::Database;
namespace Ui = Selvora::Scripts::Ui;
using qx::standin::boxes::FixedMessage;

constexpr const char* IndexPath = "api/messages/index";

class MessageTest : public StandinShellFixture {
protected:
    // The nickname given here is the title the tests expect, and the spell is the sprite name they
    // expect on each row.
    void SetUp() override {
        StandinShellFixture::SetUp();
        // Only the favourite character of the fixture's profile.
        SetMaster({{"Characters", {R"({"ID":)" + std::to_string(Selvora::Scripts::Utility::NuvelaData::UrgeCharacterId()) +
                                   R"(,"Nickname":"Mito-chan","Spell":"sorane_mito"})"}}});
    }
    // Changes the server's side only; the screen shows the new list after the next Enter. The
    // inner call is fully qualified because this method's own name would hide the helper.
    void SetMessages(const std::vector<FixedMessage>& messages) {
        Server().WithWorld(
            [&](qx::standin::World& world) { qx::standin::boxes::SetMessages(*world.Find(SampleId), messages); });
    }
    // Enters the screen and waits for the server's answer.
    bool Enter(std::size_t posts) {
        // The number of posts is the total for the whole test, not for this entry: a first visit
        // passes 1 and a second passes 2.
        if (!MoveTo(S::Selvora_Scenes_Message)) return false;
        UntilAnswered(IndexPath, posts);
        return true;
    }

    // Looks the scene up on each call, because a test may leave the screen and enter it again, and
    // a reference kept from the first visit would then be stale.
    static engine::Transform& Scene() {
        return engine::FindObjectOfType<Selvora::Scripts::Scene::MessageScene>()->transform();
    }
    static std::string Title() { return Scene().Find("Title")->GetComponent<ui::RichText>()->text(); }
    // The defaulted comparison lets whole vectors of rows be compared, which covers their number,
    // order, texts and icons at once.
    struct Row {
        std::string message, icon;
        bool operator==(const Row&) const = default;
    };
    // Reads the rows in child order, which is the order under test. A row without a sprite gets an
    // empty icon name, so it shows up as a mismatch.
    static std::vector<Row> Rows() {
        std::vector<Row> rows;
        auto& list = *Scene().Find("Scroll/Contents");
        for (std::int32_t i = 0; i < list.childCount(); ++i) {
            auto& row = list.GetChild(i);
            const auto& sprite = row.Find("Icon")->GetComponent<ui::Image>()->sprite();
            rows.push_back({row.Find("Message")->GetComponent<ui::RichText>()->text(), sprite ? sprite->name : ""});
        }
        return rows;
    }
};

TEST_F(MessageTest, ThreeMessagesInOrderAndTheListFetchedAgainOnEachEntry) {
    // The ids run 3, 1, 2 on purpose for the check: sorting by id would put "hello" first, while
    // the expected rows keep the order in which the server was given them.
    SetMessages({{.id = 3, .message = "third sent first"}, {.id = 1, .message = "hello"}, {.id = 2, .message = "bye"}});
    ASSERT_TRUE(Enter(1));
    EXPECT_EQ(Title(), "Mito-chan");
    EXPECT_EQ(Rows(), (std::vector<Row>{{"third sent first", "sorane_mito"},
                                        {"hello", "sorane_mito"},
                                        {"bye", "sorane_mito"}}));
    EXPECT_EQ(Scene().Find("Scroll")->GetComponent<ui::ScrollRect>()->normalizedPosition().y, 0.0F);

    // Nothing is kept: the next entry asks again and shows what the server has now.
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Home));
    // Emptied while the home screen is up, so rows left over from the first visit would be
    // noticed.
    SetMessages({});
    ASSERT_TRUE(Enter(2));
    EXPECT_EQ(LogAt(IndexPath).size(), 2U);
    EXPECT_EQ(Title(), "Mito-chan");
    EXPECT_TRUE(Rows().empty());
}

// The list's answer hands out no token, so the second entry asks with the same, still current one:
// in strict token mode the server takes it as a fresh call, never as one acted on twice.
TEST_F(MessageTest, EnteringAgainWithTheSameTokenIsNoCallActedTwice) {
    SetMessages({{.id = 1, .message = "hello"}});
    ASSERT_TRUE(Enter(1));
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Home));
    ASSERT_TRUE(Enter(2));
    const auto log = LogAt(IndexPath);
    ASSERT_EQ(log.size(), 2U);
    // Returns the first onetime_token field of the logged form, or an empty string if the form has
    // none.
    const auto token = [](const qx::standin::LoggedRequest& entry) {
        for (const auto& [name, value] : entry.form)
            if (name == "onetime_token") return value;
        return std::string();
    };
    // Compared, never printed.
    EXPECT_TRUE(token(log[0]) == token(log[1])) << "no token was handed out";
    for (const auto& entry : log) {
        EXPECT_EQ(entry.outcome, "success");
        EXPECT_FALSE(entry.actedTwice);
    }
    EXPECT_EQ(Rows(), (std::vector<Row>{{"hello", "sorane_mito"}}));
}

TEST_F(MessageTest, AnAnswerWithNoMessagesShowsTheTitleAndNoRowsWithoutAFault) {
    SetMessages({});
    // Drops what set-up has logged, so the error and warning checks below speak only for this
    // entry.
    ClearLog();
    ASSERT_TRUE(Enter(1));
    EXPECT_EQ(Title(), "Mito-chan");
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(Dialogs("ConfirmScreen").empty());
    EXPECT_TRUE(LogTexts(engine::LogType::Error).empty());
    EXPECT_TRUE(LogTexts(engine::LogType::Warning).empty());
}

TEST_F(MessageTest, AFailedFetchShowsTheConnectionErrorAndNoRows) {
    // The server does hold a message, so the empty list below comes from the failed answer and not
    // from a lack of messages.
    SetMessages({{.id = 1, .message = "hello"}});
    Server().Script(IndexPath, std::vector<qx::standin::Fault>(5, qx::standin::Fault::Kind::Http500));
    ASSERT_TRUE(Enter(1));
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Dialogs("ConfirmScreen").size(), 1U);
}

TEST_F(MessageTest, ARowWritesToWhicheverLabelItsTemplateCarries) {
    // The right-hand row carries a plain text.
    auto& object = engine::Instantiate(*engine::Resources::Current().Load(Messages::MessageListRowRPath));
    // The row is made straight from its prefab, with no message screen and no fetch. One frame
    // runs before its property is set.
    auto& row = *object.GetComponent<Ui::MessageListRow>();
    RunFrames(1);
    row.StringProperty.SetValueAndForceNotify(std::string("typed"));
    EXPECT_EQ(object.transform().Find("Message")->GetComponent<ui::Text>()->text(), "typed");
    // An absent value leaves the label alone: after "typed" and then nullopt it still reads
    // "typed".
    row.StringProperty.SetValueAndForceNotify(std::nullopt);
    EXPECT_EQ(object.transform().Find("Message")->GetComponent<ui::Text>()->text(), "typed");
    // The test never sets an icon, yet the row shows the sprite of the character that SetUp put
    // into the master data.
    const auto& icon = object.transform().Find("Icon")->GetComponent<ui::Image>()->sprite();
    EXPECT_EQ(icon ? icon->name : "", "sorane_mito");
}

}  // namespace
}  // namespace Content::Shell
