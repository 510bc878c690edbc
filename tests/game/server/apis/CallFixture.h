#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/container/DiExtends.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/manager/DatabaseComponentHook.h"
#include "game/data/rules/NuvelaExtensions.h"
#include "game/data/shared/PrefKey.h"
#include "game/data/utility/Nuvela.h"
#include "game/server/apis/Api.h"
#include "game/server/pipeline/DoAipResponse.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/game/server/support/StandinCalls.h"
#include "tools/standin/Server.h"

namespace qx::testing {

namespace Net = Selvora::VxModule::Network;

// The client's calls against a stand-in server of the test's own (StandinCallsTest). The sample
// player's identity and current token are stored as the title stores them, so requests start
// from Nuvela::RequestBase and each success stores the next token.
class CallTest : public StandinCallsTest {
public:
    // What one call gave its caller through the answer pipeline.
    struct Outcome {
        bool delivered = false;  // the answer reached the subscriber
        bool success = false;    // it said "Success"
        bool stored = false;     // the success callback ran
    };

protected:
    void SetUp() override {
        StandinCallsTest::SetUp();
        Selvora::VxModule::Database::DatabaseComponentHook::RegisterTemplate(GetEngine().Resources());
        StartServer({});
    }
    // Once per test, before the first call: the groups keep the address they were made with.
    void StartServer(standin::Options options) {
        StandinCallsTest::StartServer(std::move(options));
        Server().WithWorld([this](standin::World& world) { playerId_ = world.First()->Id(); });
        uid_ = Link().StoreIdentity(playerId_);
    }
    // Stores the player's current token, as a new login would.
    void Resync() {
        engine::PlayerPrefs::SetString(Selvora::Scripts::Settings::PrefKey::UserToken,
                                       Server().IssueTokenFor(playerId_));
    }

    static Net::Apis::ApiRequestBase Base() { return Selvora::Scripts::Utility::Nuvela::RequestBase(); }
    static Selvora::VxModule::Database::UserDataManager& User() {
        return Selvora::Scripts::Utility::NuvelaData::UserDataManager();
    }
    std::int64_t PlayerId() const { return playerId_; }
    const std::string& PlayerUid() const { return uid_; }
    static std::string StoredToken() {
        return engine::PlayerPrefs::GetString(Selvora::Scripts::Settings::PrefKey::UserToken);
    }

    // Subscribes through the answer pipeline and runs frames until the stream ends. The success
    // callback merges the profile and stores its token, then runs `store`.
    template <class T>
    Outcome Run(const rx::Observable<T>& stream, std::function<void(const T&)> store = {}) {
        using Selvora::Scripts::Utility::NuvelaExtensions;
        Outcome outcome;
        bool ended = false;
        auto subscription = NuvelaExtensions::DoAipResponse<T>(
                                stream,
                                [&](const T& answer) {
                                    outcome.stored = true;
                                    if constexpr (requires { answer.UserData(); }) {
                                        NuvelaExtensions::SetUserData(User(), answer.UserData());
                                    }
                                    if (store) store(answer);
                                })
                                .Subscribe(
                                    [&](const T& answer) {
                                        outcome.delivered = true;
                                        outcome.success = answer.IsSuccess();
                                    },
                                    [&] { ended = true; });
        Until([&] { return ended; });
        EXPECT_TRUE(ended) << "the call did not end";
        return outcome;
    }

    // Log lines other than the transport's one trace line per call ("Api: ...").
    std::vector<std::string> LinesBesideTheTrace() const {
        std::vector<std::string> lines;
        for (const auto& entry : LogLines())
            if (entry.Text.rfind("Api: ", 0) != 0) lines.push_back(entry.Text);
        return lines;
    }

private:
    std::int64_t playerId_ = 0;
    std::string uid_;
};

}  // namespace qx::testing
