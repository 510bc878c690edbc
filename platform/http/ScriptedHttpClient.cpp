/*
 * Plays a script of replies through the frame scheduler in place of a network. Start records the
 * post, takes a reply, and schedules up to two pieces of work: the reply by frame and the time
 * limit by unscaled time. Whichever runs first goes through Core::Finish, which cancels the other
 * and calls the caller's callback. The set of posts in flight owns each pending post, while
 * scheduled work and handles hold only weak references, so they do nothing once a post or the
 * client is gone.
 */
#include "platform/http/ScriptedHttpClient.h"

#include <algorithm>
#include <set>
#include <utility>

#include "platform/rx/schedulers/FrameScheduler.h"
#include "platform/rx/schedulers/ScheduledDisposable.h"

namespace http {

ScriptedReply ScriptedReply::Answer(std::string body, std::int32_t status, int frames) {
    ScriptedReply reply;
    reply.What = Kind::Answer;
    reply.Body = std::move(body);
    reply.Status = status;
    reply.Frames = frames;
    reply.RequestSent = true;
    return reply;
}

ScriptedReply ScriptedReply::Fail(FailureKind failure, bool requestSent, int frames) {
    ScriptedReply reply;
    reply.What = Kind::Fail;
    reply.Failure = failure;
    reply.RequestSent = requestSent;
    reply.Frames = frames;
    return reply;
}

ScriptedReply ScriptedReply::Hang() { return ScriptedReply{}; }

namespace {

// One post under way: finishes once, by its reply or by the time limit, whichever comes first.
struct Pending {
    IHttpClient::Done done;
    rx::ScheduledWorkPtr reply;
    rx::ScheduledWorkPtr limit;
    bool finished = false;

    // Also serves abandonment: marking the post finished without calling `done` is what keeps the
    // callback from ever running.
    void Cancel() {
        finished = true;
        if (reply) reply->Cancel();
        if (limit) limit->Cancel();
    }
};

}  // namespace

struct ScriptedHttpClient::Core {
    ClientSettings settings;
    std::deque<ScriptedReply> script;
    ScriptedReply fallback = ScriptedReply::Hang();
    std::vector<ScriptedPost> posts;
    std::set<std::shared_ptr<Pending>> inFlight;

    // The callback is moved out and the post leaves the set before the callback runs, so code
    // inside it already sees InFlight without this post and may start another.
    void Finish(const std::shared_ptr<Pending>& pending, PostResult result) {
        if (pending->finished) return;
        auto done = std::move(pending->done);
        pending->Cancel();
        inFlight.erase(pending);
        if (done) done(std::move(result));
    }
};

ScriptedHttpClient::ScriptedHttpClient(ClientSettings settings) : core_(std::make_shared<Core>()) {
    core_->settings = std::move(settings);
}

ScriptedHttpClient::~ScriptedHttpClient() {
    // Posts still in flight are dropped silently: their callbacks don't run.
    for (const auto& pending : core_->inFlight) pending->Cancel();
}

void ScriptedHttpClient::Enqueue(ScriptedReply reply) { core_->script.push_back(std::move(reply)); }

void ScriptedHttpClient::Enqueue(const std::vector<ScriptedReply>& replies) {
    for (const auto& reply : replies) Enqueue(reply);
}

void ScriptedHttpClient::SetFallback(ScriptedReply reply) { core_->fallback = std::move(reply); }

const std::vector<ScriptedPost>& ScriptedHttpClient::Posts() const { return core_->posts; }

std::size_t ScriptedHttpClient::InFlight() const { return core_->inFlight.size(); }

rx::Disposable ScriptedHttpClient::Start(PostRequest request, Done done) {
    rx::FrameScheduler& scheduler = rx::detail::RequireScheduler("ScriptedHttpClient");
    const std::int64_t frame = scheduler.Clock().FrameCount;
    core_->posts.push_back({frame, std::move(request)});

    ScriptedReply reply = core_->fallback;
    if (!core_->script.empty()) {
        reply = std::move(core_->script.front());
        core_->script.pop_front();
    }

    auto pending = std::make_shared<Pending>();
    pending->done = std::move(done);
    core_->inFlight.insert(pending);
    const std::weak_ptr<Core> weakCore = core_;
    const std::weak_ptr<Pending> weakPending = pending;
    auto finish = [weakCore, weakPending](PostResult result) {
        auto core = weakCore.lock();
        auto post = weakPending.lock();
        if (core && post) core->Finish(post, std::move(result));
    };

    // A Hang reply schedules nothing here, which leaves the limit below as the only way it
    // finishes.
    if (reply.What != ScriptedReply::Kind::Hang) {
        PostResult result;
        if (reply.What == ScriptedReply::Kind::Answer) {
            result.Status = reply.Status;
            result.Body = reply.Body;
            result.RequestSent = true;
        } else {
            result.Failure = reply.Failure;
            result.RequestSent = reply.RequestSent;
        }
        // The floor of 1 keeps a reply out of the frame that started it: a post in frame 10 with
        // Frames 0 or 1 lands in frame 11.
        pending->reply = scheduler.AtFrame(frame + std::max(1, reply.Frames), rx::FramePhase::Update,
                                           [finish, result] { finish(result); });
    }
    // The scheduler's time is in seconds, so a Timeout of 30'000 ms becomes 30.0.
    const double limit = std::chrono::duration<double>(core_->settings.Timeout).count();
    pending->limit = scheduler.At(scheduler.Now(rx::TimeKind::Unscaled) + limit, rx::TimeKind::Unscaled, [finish] {
        PostResult timedOut;
        timedOut.Failure = FailureKind::TimedOut;
        // A timed-out post reports its request as sent, whatever the scripted reply says.
        timedOut.RequestSent = true;
        finish(std::move(timedOut));
    });

    return rx::Disposable::Create([weakCore, weakPending] {
        auto core = weakCore.lock();
        auto post = weakPending.lock();
        // Once the post has finished and left the set, the weak reference is empty and disposing
        // the handle has no effect.
        if (!post) return;
        post->Cancel();
        if (core) core->inFlight.erase(post);
    });
}

}  // namespace http
