/*
 * Drives the scripted video and interstitial ads frame by frame and checks when their results
 * arrive. Videos report through the callback given to Show, while interstitials send texts to a
 * listener found by its object's name. A script set before a call decides how that call ends.
 */
#include <gtest/gtest.h>

#include "platform/ads/Ads.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "tests/support/EngineHarness.h"

namespace ads {
namespace {

class Receiver : public engine::Component, public InterstitialEventListener {
public:
    void OnAdEvent(const std::string& text) override { events.push_back(text); }
    std::vector<std::string> events;
};

class AdsTest : public qx::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Instance() hands every test the same object, so scripts and counts left by one test
        // would leak into the next without a reset on both sides.
        VideoAds::Reset();
        InterstitialAds::Reset();
    }
    void TearDown() override {
        VideoAds::Reset();
        InterstitialAds::Reset();
        EngineTest::TearDown();
    }
};

TEST_F(AdsTest, VideoShowsEndAsScriptedAfterTheirFrames) {
    auto& video = VideoAds::Instance();
    video.SetReady(true);
    EXPECT_FALSE(video.IsReady()) << "not before initialisation";
    video.Initialize("game-id");
    EXPECT_TRUE(video.IsReady());
    // The script covers one show: after two frames nothing has come, and the third brings Skipped.
    // The second show has no script and ends as Finished within one frame.
    video.ScriptShow(ShowResult::Skipped, 3);
    std::vector<ShowResult> results;
    video.Show("rewardedVideo", [&](ShowResult r) { results.push_back(r); });
    RunFrames(2);
    EXPECT_TRUE(results.empty());
    RunFrames(1);
    video.Show("rewardedVideo", [&](ShowResult r) { results.push_back(r); });
    RunFrames(1);
    EXPECT_EQ(results, (std::vector{ShowResult::Skipped, ShowResult::Finished}));
    EXPECT_EQ(video.Shown().size(), 2u);
}

TEST_F(AdsTest, InterstitialLoadsShowsAndSendsItsTextsToTheNamedObject) {
    auto& ads = InterstitialAds::Instance();
    auto* object = &engine::GameObject::Create("EventReceiver");
    auto* receiver = object->AddComponent<Receiver>();
    ads.SetEventListener("EventReceiver");
    ads.Initialize();
    // Fails only the next load. The second request succeeds, and both count towards loadRequests.
    ads.ScriptLoad(false);
    ads.LoadIncentivizedInterstitial();
    RunFrames(1);
    EXPECT_FALSE(ads.IsIncentivizedInterstitialReady());
    ASSERT_EQ(receiver->events.size(), 1u);
    EXPECT_NE(receiver->events[0].find("LOADREWARDEDFAILED"), std::string::npos);

    ads.LoadIncentivizedInterstitial();
    RunFrames(1);
    ASSERT_TRUE(ads.IsIncentivizedInterstitialReady());
    ads.ShowIncentivizedInterstitial("rewardedVideo");
    // Showing uses up the loaded ad, so another show would need a new load.
    EXPECT_FALSE(ads.IsIncentivizedInterstitialReady());
    RunFrames(2);
    ASSERT_EQ(receiver->events.size(), 3u);
    EXPECT_NE(receiver->events[1].find("LOADEDREWARDED"), std::string::npos);
    EXPECT_NE(receiver->events[2].find("HIDDENREWARDED"), std::string::npos);
    EXPECT_EQ(ads.loadRequests(), 2);
}

}  // namespace
}  // namespace ads
