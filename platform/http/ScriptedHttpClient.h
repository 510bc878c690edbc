#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/http/IHttpClient.h"

namespace http {

// What one scripted post gets, and after how many frames.
struct ScriptedReply {
    enum class Kind { Answer, Fail, Hang };

    Kind What = Kind::Hang;
    int Frames = 1;  // lands in the Update phase this many frames after the post (at least 1)
    std::int32_t Status = 200;
    std::string Body;
    FailureKind Failure = FailureKind::NoConnection;
    bool RequestSent = false;

    static ScriptedReply Answer(std::string body, std::int32_t status = 200, int frames = 1);
    static ScriptedReply Fail(FailureKind failure, bool requestSent = false, int frames = 1);
    // Never answers: only the total time limit ends it.
    static ScriptedReply Hang();
};

// One post the scripted client was given, with the frame it was made in.
struct ScriptedPost {
    std::int64_t Frame = 0;
    PostRequest Request;
};

// An in-memory client for tests: each post takes the next reply of the script, whatever its
// address (then the fallback, Hang unless set). The total time limit of the settings runs on the
// virtual clock's unscaled time, so a post that hangs fails as timed out exactly when it runs
// out; a reply due later than the limit loses to it.
class ScriptedHttpClient final : public IHttpClient {
public:
    explicit ScriptedHttpClient(ClientSettings settings = {});
    ~ScriptedHttpClient() override;

    void Enqueue(ScriptedReply reply);
    void Enqueue(const std::vector<ScriptedReply>& replies);
    void SetFallback(ScriptedReply reply);

    const std::vector<ScriptedPost>& Posts() const;

    rx::Disposable Start(PostRequest request, Done done) override;
    std::size_t InFlight() const override;

private:
    struct Core;
    std::shared_ptr<Core> core_;
};

}  // namespace http
