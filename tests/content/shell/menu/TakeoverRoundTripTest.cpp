#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "content/shell/title/Title.h"
#include "game/data/shared/PrefKey.h"
#include "game/server/network/ServerSettings.h"
#include "game/shell/terms/TakeoverCompPanel.h"
#include "game/shell/terms/TakeoverInputPanel.h"
#include "game/shell/terms/TakeoverPanel.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/ui/graphics/RichText.h"
#include "tests/content/shell/menu/MenuFixture.h"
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
        qx::standin::Options options;
        options.masterJsonPath = QX_SAMPLE_MASTER_JSON;
        options.playerJsonPath = QX_SAMPLE_PLAYER_JSON;
        server_ = std::make_unique<qx::standin::Server>(std::move(options));
        server_->Start();
        Selvora::VxModule::Network::ServerSettings settings;
        settings.BaseAddress = server_->BaseUrl();
        settings.UserName = server_->User();
        settings.Password = server_->Password();
        settings.Client.CaFile = server_->CaFile();
        connection_ = std::make_unique<Selvora::VxModule::Network::ServerConnection>(
            settings, std::make_shared<http::CurlHttpClient>(settings.Client));
        MenuFixture::SetUp();
        server_->WithWorld([this](qx::standin::World& world) {
            uid_ = std::string(world.Find(SampleId)->Profile()["Uid"].as_string());
        });
        engine::PlayerPrefs::SetInt(PrefKey::UserId, SampleId);
        engine::PlayerPrefs::SetString(PrefKey::UserUid, uid_);
        engine::PlayerPrefs::SetString(PrefKey::UserToken, server_->IssueTokenFor(SampleId));
    }
    void TearDown() override {
        MenuFixture::TearDown();
        connection_.reset();
        server_.reset();
    }
    // Frames on the virtual clock while the transfers take wall time.
    template <class Done>
    void Until(Done done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < end) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        RunFrames(5);
    }

    std::unique_ptr<qx::standin::Server> server_;
    std::unique_ptr<Selvora::VxModule::Network::ServerConnection> connection_;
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
    const std::string code = done->transform().Find("Code")->GetComponent<ui::RichText>()->text();
    EXPECT_EQ(code.size(), 10u);

    // A fresh device: no identity, consent already given.
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::SetInt(PrefKey::ApprovalContentsTerms, 1);
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Title));
    RunFrames(2);
    const auto redeem = [&](const std::string& pass) {
        Click("ChangeModelButton");
        RunFrames(2);
        TakeoverInputPanel* input = nullptr;
        for (auto* panel : engine::FindObjectsOfType<TakeoverInputPanel>())
            if (panel->gameObject().activeSelf()) input = panel;
        ASSERT_NE(input, nullptr);
        input->CodeInput().SetText(code);
        input->PassInput().SetText(pass);
        input->YesButton().onClick().Invoke();
        const std::size_t before = server_->RequestLog().size();
        Until([&] { return server_->RequestLog().size() > before; });
    };
    redeem("wrong horse");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(PrefKey::UserId)) << "a wrong password moves nothing";
    redeem("correct horse");
    Until([&] { return engine::PlayerPrefs::HasKey(PrefKey::UserId); });
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKey::UserId), SampleId);
    EXPECT_EQ(engine::PlayerPrefs::GetString(PrefKey::UserUid), uid_);
    EXPECT_EQ(engine::PlayerPrefs::GetString(PrefKey::UserToken), server_->IssueTokenFor(SampleId));
    const auto log = server_->RequestLog();
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log.back().path, "api/users/takeover");
    EXPECT_TRUE(log.back().acted);
    EXPECT_FALSE(log.back().actedTwice);

    // The code is spent.
    server_->WithWorld([&](qx::standin::World& world) { EXPECT_TRUE(world.Find(SampleId)->takeoverCode.empty()); });
}

}  // namespace
}  // namespace Content::Shell
