#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/data/facade/NuvelaData.h"
#include "game/data/manager/DatabaseComponentHook.h"
#include "game/data/shared/ApiRequestBase.h"
#include "game/data/shared/PrefKey.h"
#include "game/data/utility/Nuvela.h"
#include "game/server/pipeline/DoAipResponse.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/game/server/support/StandinCalls.h"
#include "tests/game/server/transport/TransportFixture.h"
#include "tools/standin/Server.h"

namespace qx::testing {

// The call groups against a stand-in server of their own (StandinCallsTest). The device holds the
// sample player's identity and current token as the title scene stores them, so requests start
// from Nuvela::RequestBase() as the callers' do.
class StandinCallTest : public StandinCallsTest {
protected:
    static constexpr std::int64_t SampleId = 1001;

    void SetUp() override {
        StandinCallsTest::SetUp();
        // The data manager with its holders, for callers that store what they are given.
        Selvora::VxModule::Database::DatabaseComponentHook::RegisterTemplate(GetEngine().Resources());
        StartServer({});
        StoreIdentity();
    }
    const std::string& SampleUid() const { return sampleUid_; }

    // The sample player's identity and its current token, stored as after a login.
    void StoreIdentity() { sampleUid_ = Link().StoreIdentity(SampleId); }
    static Net::Apis::ApiRequestBase Base() { return Selvora::Scripts::Utility::Nuvela::RequestBase(); }
    static std::string StoredToken() {
        return engine::PlayerPrefs::GetString(Selvora::Scripts::Settings::PrefKey::UserToken);
    }

    // The stream subscribed as is, run to its end.
    template <class T>
    Received<T> Run(const rx::Observable<T>& stream) {
        auto got = std::make_unique<Received<T>>();
        auto subscription = got->Subscribe(stream);
        Until([&] { return got->Ended(); });
        return std::move(*got);
    }

    // The stream through the answer pipeline, as callers consume it; `onSuccess` runs on a success.
    template <class T>
    Received<T> Piped(const rx::Observable<T>& stream, std::function<void(const T&)> onSuccess = {}) {
        return Run(Selvora::Scripts::Utility::NuvelaExtensions::DoAipResponse<T>(stream, std::move(onSuccess),
                                                                                 {}, {}));
    }

    // Log lines other than the calls' own trace lines: what the records logged while reading.
    std::vector<std::string> ReadingLines() const {
        std::vector<std::string> lines;
        for (const auto& entry : LogLines())
            if (entry.Text.rfind("Api: ", 0) != 0) lines.push_back(entry.Text);
        return lines;
    }

    // One request of the form table: what it posts, in order. "$token", "$id", "$uid" and
    // "$version" stand for the stored identity and the application's version.
    struct FormCase {
        std::string name;
        std::function<std::unique_ptr<Net::RequestBase>()> make;
        std::string path;
        std::vector<std::pair<std::string, std::string>> form;
    };

    // Each request is posted to the stand-in with the current token; its logged form must be the
    // expected one, field by field, and fit the server's shape of that path.
    void ExpectForms(const std::vector<FormCase>& cases);

    // The five malformed answers at `path`, each consumed through the pipeline by a caller whose
    // success callback stores what it is given: no crash, no value but for {} (whose envelope
    // reads as a refusal), no connection-error dialog, the held records and the stored token
    // as they were. A collection key names the one given a wrong type (none for an answer
    // without collections).
    template <class T>
    void ExpectMalformedEndsSilently(const std::string& path, std::function<rx::Observable<T>()> call,
                                     const std::string& collectionKey, std::function<void(const T&)> store,
                                     std::function<bool()> heldIntact);

    // The call answered by the stand-in: one success, read with no reading error logged.
    template <class T>
    std::optional<T> ExpectReadWhole(const std::function<rx::Observable<T>()>& call) {
        StoreIdentity();
        ClearLog();
        auto got = Run(call());
        EXPECT_EQ(got.error, nullptr) << MessageOf(got.error);
        EXPECT_EQ(got.values.size(), 1u);
        if (got.values.empty()) return std::nullopt;
        EXPECT_TRUE(got.values[0].IsSuccess()) << got.values[0].Message().value_or("");
        EXPECT_EQ(ReadingLines(), std::vector<std::string>{});
        return got.values[0];
    }

    // Five failed attempts at the call's path: the connection-error dialog exactly when indicated.
    template <class T>
    void ExpectIndicated(const std::string& path, const rx::Observable<T>& call, bool indicated);

private:
    std::string sampleUid_;
};

inline void StandinCallTest::ExpectForms(const std::vector<FormCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StoreIdentity();
        const std::string token = StoredToken();
        const std::unique_ptr<Net::RequestBase> request = c.make();
        ASSERT_EQ(request->SendPath(), c.path);
        Server().ClearRequestLog();
        Run(Provided().Master().PostNonIndicatorAsObservable(*request));
        const auto logged = LastAt(c.path);
        std::vector<std::pair<std::string, std::string>> expected = c.form;
        for (auto& [name, value] : expected) {
            if (value == "$token") value = token;
            if (value == "$id") value = std::to_string(SampleId);
            if (value == "$uid") value = SampleUid();
            if (value == "$version") value = engine::Application::Current().version();
        }
        EXPECT_EQ(logged.form, expected);
        EXPECT_EQ(logged.outcome.rfind("refused: form", 0), std::string::npos) << logged.outcome;
    }
}

template <class T>
void StandinCallTest::ExpectMalformedEndsSilently(const std::string& path,
                                                  std::function<rx::Observable<T>()> call,
                                                  const std::string& collectionKey,
                                                  std::function<void(const T&)> store,
                                                  std::function<bool()> heldIntact) {
    using Kind = qx::standin::Fault::Kind;
    ASSERT_TRUE(heldIntact()) << "the fixture holds the records first";
    std::vector<qx::standin::Fault> faults{{Kind::BodyEmptyObject, "", {}},
                                           {Kind::BodyArray, "", {}},
                                           {Kind::BodyHtml, "", {}},
                                           {Kind::BodyCutShort, "", {}},
                                           {Kind::WrongTypeAtKey, "User", {}}};
    if (!collectionKey.empty()) faults.push_back({Kind::WrongTypeAtKey, collectionKey, {}});
    for (const qx::standin::Fault& fault : faults) {
        const Kind kind = fault.kind;
        SCOPED_TRACE(static_cast<int>(kind));
        SCOPED_TRACE(fault.key);
        StoreIdentity();
        const std::string token = StoredToken();
        const int confirmsBefore = Screens(Confirm);
        Server().Script(path, {fault});
        int stored = 0;
        const auto got = Piped<T>(call(), [&](const T& answer) {
            ++stored;
            store(answer);
        });
        EXPECT_TRUE(got.completed) << "the pipeline ends every failure in a plain completion";
        if (kind == Kind::BodyEmptyObject) {
            // The envelope of {} reads as a refusal: it reaches the caller, nothing is stored.
            ASSERT_EQ(got.values.size(), 1u);
            EXPECT_TRUE(got.values[0].IsResultError());
            EXPECT_EQ(stored, 0);
        } else if (kind == Kind::WrongTypeAtKey && fault.key != "User") {
            // A collection never fails the answer; the holder keeps what it has.
            EXPECT_EQ(got.values.size(), 1u);
            EXPECT_EQ(stored, 1);
        } else if (kind != Kind::WrongTypeAtKey) {
            EXPECT_TRUE(got.values.empty());
            EXPECT_EQ(stored, 0);
            EXPECT_EQ(Screens(Confirm), confirmsBefore) << "no dialog for an unreadable answer";
        }
        EXPECT_TRUE(heldIntact());
        // A profile that could not be read carries no token: the stored one stays.
        if (kind != Kind::WrongTypeAtKey || fault.key == "User") {
            EXPECT_EQ(StoredToken(), token);
        } else {
            EXPECT_FALSE(StoredToken().empty());
        }
    }
}

template <class T>
void StandinCallTest::ExpectIndicated(const std::string& path, const rx::Observable<T>& call,
                                      bool indicated) {
    using Kind = qx::standin::Fault::Kind;
    SCOPED_TRACE(path);
    const int confirmsBefore = Screens(Confirm);
    Server().Script(path, std::vector<qx::standin::Fault>(5, qx::standin::Fault{Kind::Http500, "", {}}));
    const auto got = Piped<T>(call);
    EXPECT_TRUE(got.completed);
    EXPECT_TRUE(got.values.empty());
    EXPECT_EQ(Screens(Confirm) - confirmsBefore, indicated ? 1 : 0);
    EXPECT_EQ(Screens(Loading), 0);
}

}  // namespace qx::testing
