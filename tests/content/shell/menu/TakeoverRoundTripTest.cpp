/*
 * Moves one account between two devices that are really one process: the stored preferences are
 * wiped halfway, while the server behind the link keeps its world. The menu's panel sets a
 * password and shows a code, then the title redeems that code, first with a wrong password and
 * then with the right one. The server's request log serves both as the signal to go on and as the
 * final evidence of which call was made.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "content/shell/title/Title.h"
#include "game/data/shared/PrefKey.h"
#include "game/shell/terms/TakeoverCompPanel.h"
#include "game/shell/terms/TakeoverInputPanel.h"
#include "game/shell/terms/TakeoverPanel.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/ui/graphics/RichText.h"
#include "tests/content/shell/menu/MenuFixture.h"
#include "tests/game/server/support/StandinLink.h"
#include "tools/standin/Server.h"

namespace Content::Shell {
namespace {

using Selvora::Scripts::Settings::PrefKey;
using Selvora::Scripts::Ui::TakeoverCompPanel;
using Selvora::Scripts::Ui::TakeoverInputPanel;
using Selvora::Scripts::Ui::TakeoverPanel;

constexpr std::int64_t SampleId = 1001;

// The menu of the old device and the title of a new one against the stand-in over TLS.
class TakeoverRoundTripTest : public MenuFixture {
protected:
    void SetUp() override {
        // The link starts before the base fixture and stops after it, so a server is there for as
        // long as the engine runs. The uid is kept in a member because the test deletes the stored
        // copy.
        link_.Start({});
        MenuFixture::SetUp();
        uid_ = link_.StoreIdentity(SampleId);
    }
    void TearDown() override {
        MenuFixture::TearDown();
        link_.Stop();
    }
    template <class Done>
    void Until(Done done) {
        link_.Until(done, std::chrono::seconds(20), 5);
    }

    // The callback runs one engine frame, which lets the client make progress while the link
    // waits.
    qx::testing::StandinLink link_{[this] { RunFrames(1); }};
    std::string uid_;
};

TEST_F(TakeoverRoundTripTest, ACodeSetInTheMenuMovesTheAccountToAFreshDeviceOnce) {
    EnterMenu();
    Click("BackupButton");
    RunFrames(1);
    auto* setting = Live<TakeoverPanel>();
    ASSERT_NE(setting, nullptr);
    setting->PassInput().SetText("correct horse");
    setting->YesButton().onClick().Invoke();
    Until([&] { return Live<TakeoverCompPanel>() != nullptr; });
    auto* done = Live<TakeoverCompPanel>();
    ASSERT_NE(done, nullptr);
    // Copied into a local string, since the panel showing it belongs to the menu, which is left
    // before the code is redeemed.
    const std::string code = done->transform().Find("Code")->GetComponent<ui::RichText>()->text();
    EXPECT_EQ(code.size(), 10u);

    // A fresh device: no identity, consent already given.
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::SetInt(PrefKey::ApprovalContentsTerms, 1);
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Title));
    RunFrames(2);
    // A failed ASSERT in this lambda leaves only the lambda, so the test body goes on after it.
    const auto redeem = [&](const std::string& pass) {
        Click("ChangeModelButton");
        RunFrames(2);
        TakeoverInputPanel* input = nullptr;
        // Inactive panels are passed over; of several active ones the last found is used.
        for (auto* panel : engine::FindObjectsOfType<TakeoverInputPanel>())
            if (panel->gameObject().activeSelf()) input = panel;
        ASSERT_NE(input, nullptr);
        input->CodeInput().SetText(code);
        input->PassInput().SetText(pass);
        input->YesButton().onClick().Invoke();
        const std::size_t before = link_.Server().RequestLog().size();
        Until([&] { return link_.Server().RequestLog().size() > before; });
    };
    redeem("wrong horse");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(PrefKey::UserId)) << "a wrong password moves nothing";
    redeem("correct horse");
    // A logged request shows only that the server was reached. The client stores the identity
    // later, so the key itself is waited for.
    Until([&] { return engine::PlayerPrefs::HasKey(PrefKey::UserId); });
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKey::UserId), SampleId);
    EXPECT_EQ(engine::PlayerPrefs::GetString(PrefKey::UserUid), uid_);
    EXPECT_EQ(engine::PlayerPrefs::GetString(PrefKey::UserToken), link_.Server().IssueTokenFor(SampleId));
    const auto log = link_.Server().RequestLog();
    // At least the password setting, the refused redeem and the accepted one; this also guards the
    // calls to back().
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log.back().path, "api/users/takeover");
    EXPECT_TRUE(log.back().acted);
    EXPECT_FALSE(log.back().actedTwice);

    // The code is spent.
    link_.Server().WithWorld([&](qx::standin::World& world) { EXPECT_TRUE(world.Find(SampleId)->takeoverCode.empty()); });
}

}  // namespace
}  // namespace Content::Shell
