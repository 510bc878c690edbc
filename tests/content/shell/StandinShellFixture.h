#pragma once

#include <boost/json.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/presentation/screen/ScreenPresenterBase.h"
#include "game/data/shared/PrefKey.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/objects/Objects.h"
#include "platform/scenario/LanguageManager.h"
#include "platform/ui/graphics/RichText.h"
#include "tests/content/shell/ChromeFixture.h"
#include "tests/game/server/support/StandinCalls.h"
#include "tools/standin/Server.h"

namespace Content::Shell {

// The shell's content against a stand-in server of the test's own, over the real HTTP layer: the
// device holds the sample player's identity and current token, as after a login.
class StandinShellFixture : public ChromeFixture {
protected:
    static constexpr std::int64_t SampleId = 1001;

    void SetUp() override {
        ChromeFixture::SetUp();
        qx::standin::Options options;
        options.masterJsonPath = QX_SAMPLE_MASTER_JSON;
        options.playerJsonPath = QX_SAMPLE_PLAYER_JSON;
        server_ = std::make_unique<qx::standin::Server>(std::move(options));
        server_->Start();
        connection_ = qx::testing::ConnectTo(*server_);
        std::string uid;
        server_->WithWorld([&](qx::standin::World& world) {
            uid = std::string(world.Find(SampleId)->Profile().at("Uid").as_string());
        });
        using Selvora::Scripts::Settings::PrefKey;
        engine::PlayerPrefs::SetInt(PrefKey::UserId, static_cast<int>(SampleId));
        engine::PlayerPrefs::SetString(PrefKey::UserUid, uid);
        engine::PlayerPrefs::SetString(PrefKey::UserToken, server_->IssueTokenFor(SampleId));
    }
    void TearDown() override {
        ChromeFixture::TearDown();
        connection_.reset();
        server_.reset();
    }

    qx::standin::Server& Server() { return *server_; }
    static std::string StoredToken() {
        return engine::PlayerPrefs::GetString(Selvora::Scripts::Settings::PrefKey::UserToken);
    }
    std::vector<qx::standin::LoggedRequest> LogAt(const std::string& path) {
        std::vector<qx::standin::LoggedRequest> found;
        for (auto& entry : server_->RequestLog())
            if (entry.path == path) found.push_back(entry);
        return found;
    }

    // The shell's language table with these texts added.
    static void AddTexts(const std::vector<std::pair<std::string, std::string>>& texts) {
        auto table = boost::json::parse(Language()).as_object();
        for (const auto& [key, text] : texts) table["Texts"].as_object()[key] = {{"Japanese", text}};
        scenario::LanguageManager::Current().LoadTable(boost::json::serialize(table));
    }

    // Frames run on the virtual clock while the transfers take wall time.
    void Until(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(20)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < end) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        RunFrames(5);
    }
    // Until the client has ended `count` calls at `path` (each writes one trace line at its end).
    void UntilAnswered(const std::string& path, std::size_t count) {
        Until([&] {
            std::size_t ended = 0;
            for (const auto& entry : LogLines())
                if (entry.Text.rfind("Api: " + path + ",", 0) == 0) ++ended;
            return ended >= count;
        });
    }

    // The body texts of the open dialogs of that screen ("NoticeScreen", "ConfirmScreen"...).
    static std::vector<std::string> Dialogs(const std::string& screen) {
        std::vector<std::string> bodies;
        for (auto* object : engine::FindObjectsOfType<Dravo::URP::Screen::ScreenPresenterBase>())
            if (object->gameObject().name() == screen && !object->gameObject().isDestroyPending()) {
                auto* body = object->transform().Find("Body");
                auto* label = body ? body->GetComponent<ui::RichText>() : nullptr;
                bodies.push_back(label ? label->text() : "");
            }
        return bodies;
    }

private:
    std::unique_ptr<qx::standin::Server> server_;
    std::unique_ptr<Selvora::VxModule::Network::ServerConnection> connection_;
};

}  // namespace Content::Shell
