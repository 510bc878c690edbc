/*
 * Simulates two ad SDKs by queueing their results on the frame scheduler instead of showing
 * anything. Each show or load takes the next scripted outcome, or a successful default when the
 * script is empty, and hands it to RunLater. VideoAds answers through the callback given to Show;
 * InterstitialAds sends texts to a listener object found by name. Shows and loads need a running
 * frame scheduler, and InterstitialAds uses a generation number to drop work queued before a
 * Reset.
 */
#include "platform/ads/Ads.h"

#include <algorithm>
#include <memory>

#include "platform/engine/objects/GameObject.h"
#include "platform/lang/Exceptions.h"
#include "platform/rx/schedulers/FrameScheduler.h"

namespace ads {
namespace {

rx::FrameScheduler& Scheduler() {
    auto* scheduler = rx::FrameScheduler::Current();
    if (scheduler == nullptr) throw lang::InvalidOperationException("the ads SDKs deliver on the frame loop: no engine runs");
    return *scheduler;
}

// Counts of 0 or less are raised to 1, so a result does not arrive in the frame that asked for it:
// at frame 100, both 0 and 1 give frame 101, and 3 gives 103.
void RunLater(int frames, std::function<void()> action) {
    auto& scheduler = Scheduler();
    scheduler.AtFrame(scheduler.Clock().FrameCount + std::max(1, frames), rx::FramePhase::Update, std::move(action));
}

}  // namespace

VideoAds& VideoAds::Instance() {
    static VideoAds ads;
    return ads;
}

// Assigns over the singleton, so references to it stay valid. A result already queued by Show
// still arrives, because its closure holds the callback and not this object.
void VideoAds::Reset() { Instance() = VideoAds(); }

void VideoAds::Initialize(const std::string& gameId) {
    gameId_ = gameId;
    initialized_ = true;
}

bool VideoAds::IsReady(const std::string& placement) const {
    const auto it = ready_.find(placement);
    // A placement that was never set counts as not ready, and so does a ready one before
    // Initialize.
    return initialized_ && it != ready_.end() && it->second;
}

void VideoAds::SetReady(bool ready, const std::string& placement) { ready_[placement] = ready; }

void VideoAds::ScriptShow(ShowResult result, int afterFrames) { script_.emplace_back(result, afterFrames); }

void VideoAds::Show(const std::string& placement, std::function<void(ShowResult)> onResult) {
    shown_.push_back(placement);
    auto [result, frames] = script_.empty() ? std::pair{ShowResult::Finished, 1} : script_.front();
    // Each show uses up one scripted entry.
    if (!script_.empty()) script_.pop_front();
    RunLater(frames, [onResult = std::move(onResult), result = result] {
        if (onResult) onResult(result);
    });
}

InterstitialAds& InterstitialAds::Instance() {
    static InterstitialAds ads;
    return ads;
}

void InterstitialAds::Reset() {
    // The assignment below would set the number back to 0 and let old closures match again.
    // Carrying it on means work queued at generation 0 meets generation 1 and is dropped.
    const auto generation = Instance().generation_ + 1;
    Instance() = InterstitialAds();
    Instance().generation_ = generation;
}

void InterstitialAds::SendEvent(const std::string& text) const {
    // The name is looked up at each send, so the listener object may be created after
    // SetEventListener; with no such object the text is dropped.
    auto* object = engine::GameObject::Find(listener_);
    if (object == nullptr) return;
    for (auto* listener : object->GetComponents<InterstitialEventListener>()) listener->OnAdEvent(text);
}

// Sends the first text after the given frames, then queues the rest one frame later: two texts
// queued at frame 10 with a delay of 1 arrive at 11 and 12. An empty list ends the chain.
void InterstitialAds::SendLater(std::vector<std::string> events, int frame) {
    if (events.empty()) return;
    const auto generation = generation_;
    RunLater(frame, [this, generation, events = std::move(events)]() mutable {
        if (generation != generation_) return;
        const std::string text = events.front();
        events.erase(events.begin());
        SendEvent(text);
        SendLater(std::move(events), 1);
    });
}

void InterstitialAds::LoadIncentivizedInterstitial() {
    ++loadRequests_;
    auto [succeeds, frames] = loads_.empty() ? std::pair{true, 1} : loads_.front();
    if (!loads_.empty()) loads_.pop_front();
    const auto generation = generation_;
    RunLater(frames, [this, generation, succeeds = succeeds] {
        if (generation != generation_) return;
        if (succeeds) {
            // Success sends no event; the game learns of it by asking for readiness.
            ready_ = true;
        } else {
            SendEvent("onIncentivizedInterstitialLoadFailed: LOADREWARDEDFAILED");
        }
    });
}

void InterstitialAds::ShowIncentivizedInterstitial(const std::string& placement) {
    shown_.push_back(placement);
    // Cleared at once, before the first event arrives in a later frame, so the next ad needs a new
    // load.
    ready_ = false;
    std::vector<std::string> events;
    if (!shows_.empty()) {
        // A scripted empty list is used as it is and sends no event, unlike an empty script, which
        // gives the default pair.
        events = std::move(shows_.front());
        shows_.pop_front();
    } else {
        events = {"onIncentivizedInterstitialShown: LOADEDREWARDED", "onIncentivizedInterstitialHidden: HIDDENREWARDED"};
    }
    SendLater(std::move(events), 1);
}

}  // namespace ads
