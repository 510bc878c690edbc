#pragma once

#include <boost/json.hpp>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/presentation/screen/ScreenPresenterBase.h"
#include "game/data/master/MasterData.h"
#include "game/data/shared/PrefKey.h"
#include "game/data/users/UserItemData.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/objects/Objects.h"
#include "platform/scenario/LanguageManager.h"
#include "platform/ui/graphics/RichText.h"
#include "tests/content/kit/ChromeFixture.h"
#include "tests/game/server/support/StandinLink.h"
#include "tools/standin/routes/Rules.h"

namespace Content::Shell {

// The shell's content against a stand-in server: the client holds the sample master, and the
// sample player's profile, items and identity with its current token, as after a login. Until()
// pumps the link's frames.
class StandinShellFixture : public ChromeFixture {
protected:
    static constexpr std::int64_t SampleId = 1001;

    void SetUp() override {
        // Before the shell's content: the API manager takes the connection when it is made.
        link_.Start({});
        ChromeFixture::SetUp();
        Master().SetMaster(std::make_shared<const Selvora::VxModule::Database::MasterData>(
            Parse(ReadFile(QX_SAMPLE_MASTER_JSON))));
        std::string profile, items;
        Server().WithWorld([&](qx::standin::World& world) {
            auto& account = *world.Find(SampleId);
            account.loginDay = qx::standin::rules::JapanDay(world);  // logged in today: no day change
            profile = boost::json::serialize(account.Profile());
            items = boost::json::serialize(boost::json::object{{"UserItems", account.data.at("UserItems")}});
        });
        User().Set(Selvora::VxModule::Database::Users::UserData(Parse(profile)));
        User().SetUserItemData(std::make_shared<const Selvora::VxModule::Database::Users::UserItemData>(Parse(items)));
        link_.StoreIdentity(SampleId);
    }
    void TearDown() override {
        ChromeFixture::TearDown();
        link_.Stop();
    }

    qx::standin::Server& Server() { return link_.Server(); }
    std::vector<qx::standin::LoggedRequest> LogAt(const std::string& path) const { return link_.LogAt(path); }
    // The client's transfers to the server that have not ended yet.
    std::size_t CallsInFlight() const { return link_.InFlight(); }

    template <class Done>
    void Until(Done done, std::chrono::seconds limit = std::chrono::seconds(20)) {
        link_.Until(done, limit);
    }
    // One step of the pump: a frame, then a millisecond for the transfers.
    void Pump() { link_.Pump(); }

    // Until the client has ended `count` calls at `path`, and a few frames more for what the answer
    // sets off.
    void UntilAnswered(const std::string& path, std::size_t count) {
        link_.Until([&] { return qx::testing::StandinLink::Ended(LogLines(), path) >= count; },
                    std::chrono::seconds(20), 5);
    }

    // The shell's language table with these texts added.
    static void AddTexts(const std::vector<std::pair<std::string, std::string>>& texts) {
        auto table = boost::json::parse(Language()).as_object();
        for (const auto& [key, text] : texts) table["Texts"].as_object()[key] = {{"Japanese", text}};
        scenario::LanguageManager::Current().LoadTable(boost::json::serialize(table));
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

    static std::string StoredToken() {
        return engine::PlayerPrefs::GetString(Selvora::Scripts::Settings::PrefKey::UserToken);
    }
    // The count of the item the client holds (0 when none).
    static std::int32_t HeldItems(std::int32_t itemId) {
        const auto held = Selvora::Scripts::Utility::NuvelaData::UserItemData(itemId);
        return held ? held->Value() : 0;
    }

private:
    static std::string ReadFile(const char* path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    qx::testing::StandinLink link_{[this] { RunFrames(1); }};
};

}  // namespace Content::Shell
