#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

// Two rewarded-ads SDKs, headless and scriptable: a test decides whether an ad is ready, how a show
// ends and on which frame. Results reach the game on the main thread, in the Update phase of the
// running engine's frames.
namespace ads {

// The rewarded-video SDK.
enum class ShowResult { Failed, Skipped, Finished };

class VideoAds {
public:
    static VideoAds& Instance();
    static void Reset();

    void Initialize(const std::string& gameId);
    bool isInitialized() const { return initialized_; }
    const std::string& gameId() const { return gameId_; }
    // Readiness of the default placement (an empty name) or of a named one.
    bool IsReady(const std::string& placement = {}) const;
    // The result callback runs `afterFrames` frames later with the scripted result (Finished when
    // none is scripted).
    void Show(const std::string& placement, std::function<void(ShowResult)> onResult);

    // Scripting.
    void SetReady(bool ready, const std::string& placement = {});
    void ScriptShow(ShowResult result, int afterFrames = 1);
    const std::vector<std::string>& Shown() const { return shown_; }

private:
    VideoAds() = default;
    bool initialized_ = false;
    std::string gameId_;
    std::map<std::string, bool> ready_;
    std::deque<std::pair<ShowResult, int>> script_;
    std::vector<std::string> shown_;
};

// A component that receives the interstitial SDK's event texts on the object named as listener.
class InterstitialEventListener {
public:
    virtual ~InterstitialEventListener() = default;
    virtual void OnAdEvent(const std::string& text) = 0;
};

// The incentivised-interstitial SDK. Its events are texts sent to the components of the object
// named with SetEventListener that derive from InterstitialEventListener.
class InterstitialAds {
public:
    static InterstitialAds& Instance();
    static void Reset();

    void SetSdkKey(const std::string& key) { key_ = key; }
    void Initialize() { initialized_ = true; }
    void SetEventListener(const std::string& objectName) { listener_ = objectName; }
    bool IsIncentivizedInterstitialReady() const { return ready_; }
    // Ready `loadFrames` frames later, or a load-failure event when the next load is scripted to fail.
    void LoadIncentivizedInterstitial();
    // Sends the show's event sequence, one text a frame (by default "LOADEDREWARDED" then
    // "HIDDENREWARDED", each inside a longer event text); the ad is no longer ready.
    void ShowIncentivizedInterstitial(const std::string& placement);

    // Scripting.
    void ScriptLoad(bool succeeds, int frames = 1) { loads_.push_back({succeeds, frames}); }
    void ScriptShowEvents(std::vector<std::string> events) { shows_.push_back(std::move(events)); }
    // Sends any text to the listener object now (a test's own sequence).
    void SendEvent(const std::string& text) const;

    const std::string& sdkKey() const { return key_; }
    bool isInitialized() const { return initialized_; }
    int loadRequests() const { return loadRequests_; }
    const std::vector<std::string>& Shown() const { return shown_; }

private:
    InterstitialAds() = default;
    void SendLater(std::vector<std::string> events, int frame);
    std::string key_;
    bool initialized_ = false;
    std::string listener_;
    bool ready_ = false;
    int loadRequests_ = 0;
    std::deque<std::pair<bool, int>> loads_;
    std::deque<std::vector<std::string>> shows_;
    std::vector<std::string> shown_;
    std::uint64_t generation_ = 0;
};

}  // namespace ads
