#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/container/DiExtends.h"
#include "framework/presentation/screen/ScreenPresenterBase.h"
#include "game/data/shared/ApiRequestBase.h"
#include "game/data/shared/RequestBase.h"
#include "game/server/apis/Api.h"
#include "platform/http/ScriptedHttpClient.h"
#include "tests/framework/presentation/dialog/DialogFixture.h"
#include "tests/game/server/support/ScriptedServer.h"

namespace qx::testing {

namespace Net = Selvora::VxModule::Network;

// Test requests of the three form shapes, laid out like the name edit (authenticated), the login
// (identified, with an optional push token) and the master download (open).
class NameEditLike : public Net::Apis::ApiRequestBase {
public:
    NameEditLike(const Net::Apis::ApiRequestBase& base, std::string name) : ApiRequestBase(base), name_(std::move(name)) {}
    PostDictionary GetPostDictionary() const override {
        PostDictionary fields = ApiRequestBase::GetPostDictionary();
        fields.emplace_back("name", name_);
        return fields;
    }
    std::string SendPath() const override { return "api/users/name_edit"; }

private:
    std::string name_;
};

class LoginLike : public Net::RequestBase {
public:
    LoginLike(Net::Ids ids, std::optional<std::string> pushToken) : ids_(std::move(ids)), pushToken_(std::move(pushToken)) {}
    PostDictionary GetPostDictionary() const override {
        PostDictionary fields{{"version", "1.0.0"}};
        if (pushToken_) fields.emplace_back("fcm_token", *pushToken_);
        ids_.SetKeyValue(fields);
        return fields;
    }
    std::string SendPath() const override { return "api/users/login"; }

private:
    Net::Ids ids_;
    std::optional<std::string> pushToken_;
};

class OpenRequest : public Net::RequestBase {
public:
    explicit OpenRequest(std::string path = "api/test/open") : path_(std::move(path)) {}
    PostDictionary GetPostDictionary() const override { return {{"version", "1.0.0"}, {"model", "All"}}; }
    std::string SendPath() const override { return path_; }

private:
    std::string path_;
};

// The dialog templates of the presentation tests, a scripted server (its client's 30 s total limit
// on the virtual clock) as "player-agent", and the Api manager.
// Watch() after each frame keeps a journal of dialog screens appearing and going, with frames.
class TransportTest : public DialogTest {
protected:
    static constexpr const char* Base = ScriptedServer::Base;
    static constexpr const char* User = "player-agent";
    static constexpr const char* Password = "s3cret-pass";

    void SetUp() override {
        DialogTest::SetUp();
        server_.emplace(ScriptedServer::Account{User, Password});
    }
    void TearDown() override {
        DialogTest::TearDown();
        server_.reset();
    }

    http::ScriptedHttpClient& Client() { return server_->Client(); }
    Net::Apis::ProvidedApi& Provided() {
        return Dravo::Di::DiExtends::GetManager<Net::Apis::Api>(*this).Provided();
    }

    static Net::Apis::ApiRequestBase Identity(std::string token = "tok-1") {
        Net::Apis::ApiRequestBase base;
        base.Ids.emplace("42", "uid-42");
        base.OneTimeToken.emplace();
        base.OneTimeToken->Token = std::move(token);
        return base;
    }

    // A dialog screen seen by Watch: its template name, the frames it was first and last seen.
    struct Seen {
        engine::Handle<Dravo::URP::Screen::ScreenPresenterBase> screen;
        std::string name;
        std::int64_t first = 0;
        std::int64_t last = 0;
    };

    void Watch() {
        const std::int64_t frame = GetEngine().clock().FrameCount;
        for (auto* window : ModalWindows()) {
            for (auto* screen : window->GetComponentsInChildren<Dravo::URP::Screen::ScreenPresenterBase>(true)) {
                if (screen->gameObject().isDestroyPending()) continue;
                Seen* known = nullptr;
                for (auto& seen : seen_)
                    if (seen.screen.Get() == screen) known = &seen;
                if (known == nullptr) {
                    seen_.push_back({engine::Handle<Dravo::URP::Screen::ScreenPresenterBase>(screen),
                                     screen->gameObject().name(), frame, frame});
                } else {
                    known->last = frame;
                }
            }
        }
    }
    void Step(std::int64_t frames = 1) {
        for (std::int64_t i = 0; i < frames; ++i) {
            Watch();
            RunFrames(1);
            Watch();
        }
    }
    // Screens of the template seen so far (a window names its screens after their templates).
    std::vector<Seen> SeenOf(const std::string& templateName) const {
        std::vector<Seen> found;
        for (const auto& seen : seen_)
            if (seen.name == templateName) found.push_back(seen);
        return found;
    }
    // Screens of the template still up.
    int LiveOf(const std::string& templateName) {
        Watch();
        int live = 0;
        for (const auto& seen : seen_)
            if (seen.name == templateName && seen.screen.Get() != nullptr &&
                !seen.screen.Get()->gameObject().isDestroyPending())
                ++live;
        return live;
    }

    static std::string Envelope(const std::string& status, const std::string& code, const std::string& members = "") {
        return R"({"Result":{"Status":")" + status + R"(","Message":"m","Code":")" + code + R"("})" +
               (members.empty() ? "" : "," + members) + "}";
    }

private:
    std::optional<ScriptedServer> server_;
    std::vector<Seen> seen_;
};

// What a subscription received.
template <class T>
struct Received {
    std::vector<T> values;
    std::exception_ptr error;
    bool completed = false;
    // Runs when the end reaches the subscriber.
    std::function<void()> onEnd;

    rx::Disposable Subscribe(const rx::Observable<T>& stream) {
        return stream.Subscribe([this](const T& value) { values.push_back(value); },
                                [this](std::exception_ptr e) {
                                    error = e;
                                    if (onEnd) onEnd();
                                },
                                [this] {
                                    completed = true;
                                    if (onEnd) onEnd();
                                });
    }
    bool Ended() const { return completed || error != nullptr; }
};

}  // namespace qx::testing
