/*
 * Checks how a rewarded ad is chosen, shown and reported, by scripting the two ad SDK objects and
 * advancing frames by hand. A test scripts the SDK, asks the manager or one network for a show
 * stream, and compares what a recorder wrote down with the expected list of words. The SDK objects
 * are reached through static instances, so their state is reset around each test. Scripting that
 * concerns the first load has to come before the first Manager() call, because that call leads to
 * the load request.
 */
#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <vector>

#include "framework/core/container/DiExtends.h"
#include "game/server/ads/Ads.h"
#include "game/server/ads/AdsExceptions.h"
#include "game/server/ads/AdsSettings.h"
#include "game/server/ads/InterstitialRewardNetwork.h"
#include "game/server/ads/VideoRewardNetwork.h"
#include "platform/ads/Ads.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tests/support/EngineHarness.h"

namespace qx::testing {
namespace {

using Common::Ads::Network;

// What a show stream received: "value", "completed", or the error's kind.
struct Shown {
    std::vector<std::string> journal;
    // The callbacks capture this object, so it must stay where it is while the stream can still
    // call them. The tests declare it before the subscription for that reason.
    rx::Disposable Subscribe(const rx::Observable<rx::Unit>& stream) {
        return stream.Subscribe([this](const rx::Unit&) { journal.push_back("value"); },
                                [this](std::exception_ptr error) {
                                    try {
                                        // An exception_ptr can't be inspected directly, so it is
                                        // thrown again and sorted by type. An unexpected type
                                        // still leaves an entry, which makes the comparison in the
                                        // test fail.
                                        std::rethrow_exception(error);
                                    } catch (const Common::Ads::NotReadyException&) {
                                        journal.push_back("NotReady");
                                    } catch (const Common::Ads::CancelException&) {
                                        journal.push_back("Cancel");
                                    } catch (const Common::Ads::FailureException&) {
                                        journal.push_back("Failure");
                                    } catch (...) {
                                        journal.push_back("other error");
                                    }
                                },
                                [this] { journal.push_back("completed"); });
    }
};

class AdsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The SDK instances outlive a test, so scripts, shown ads and request counts from an
        // earlier one would otherwise leak in.
        ads::VideoAds::Reset();
        ads::InterstitialAds::Reset();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // Reset only after the engine is torn down, so that whatever the teardown still does to
        // the SDKs is wiped too.
        ads::VideoAds::Reset();
        ads::InterstitialAds::Reset();
    }
    Common::Ads::Ads& Manager() { return Dravo::Di::DiExtends::GetManager<Common::Ads::Ads>(*this); }
    // The networks are told apart by position alone: index 0 is the video network, index 1 the
    // interstitial one. The first test ties these positions to the weights 51 and 49.
    Network& Video() { return *Manager().Networks()[0]; }
    Network& Interstitial() { return *Manager().Networks()[1]; }
};

TEST_F(AdsTest, WakingStartsBothSdksWithTheirSettingsAndLoadsTheFirstInterstitial) {
    Common::Ads::AdsSettings settings;
    settings.GameId = "game-7";
    settings.SdkKey = "key_7";
    // Installed before the first Manager() call, since the id and the key are expected to have
    // reached the SDKs when that call returns.
    Common::Ads::AdsSettings::Installation installed(settings);
    auto& manager = Manager();
    ASSERT_EQ(manager.Networks().size(), 2u);
    EXPECT_EQ(Video().Weight(), 51);
    EXPECT_EQ(Interstitial().Weight(), 49);
    EXPECT_EQ(ads::VideoAds::Instance().gameId(), "game-7");
    EXPECT_EQ(ads::InterstitialAds::Instance().sdkKey(), "key_7");
    EXPECT_TRUE(ads::InterstitialAds::Instance().isInitialized());
    // The request is made without any show having been asked for.
    EXPECT_EQ(ads::InterstitialAds::Instance().loadRequests(), 1);
    auto* receiver = engine::GameObject::Find("EventReceiver");
    ASSERT_NE(receiver, nullptr);
    EXPECT_EQ(&receiver->transform().parent()->gameObject(), &manager.gameObject());
    // The load needs frames to arrive, so readiness is checked only after two of them.
    RunFrames(2);
    EXPECT_TRUE(Interstitial().IsReady());
}

// ---- The weighted draw: r from 1 to 100 against each set of ready networks

TEST_F(AdsTest, EveryTicketPicksTheNetworkItsWeightCovers) {
    auto& manager = Manager();
    Network* video = &Video();
    Network* interstitial = &Interstitial();
    struct Set {
        const char* name;
        std::vector<Network*> ready;
        // A bound of 0 means that no ticket picks the video network; tickets above the second
        // bound pick nothing.
        std::int32_t videoUpTo, interstitialUpTo;  // tickets 1..videoUpTo pick video, then up to the second bound
    };
    const std::vector<Set> sets{{"both", {video, interstitial}, 51, 100},
                                {"video alone", {video}, 51, 51},
                                {"interstitial alone", {interstitial}, 0, 49}};
    for (const Set& set : sets) {
        // The range stays 1 to 100 even when the ready weights add up to less, so the null result
        // is covered: with video alone, tickets 52 to 100 pick nothing.
        for (std::int32_t r = 1; r <= 100; ++r) {
            // With both ready, ticket 51 is the last one for video and 52 the first for the
            // interstitial.
            Network* expected = r <= set.videoUpTo ? video : r <= set.interstitialUpTo ? interstitial : nullptr;
            EXPECT_EQ(Common::Ads::Ads::Pick(set.ready, r), expected) << set.name << ", r " << r;
        }
    }
    (void)manager;
}

TEST_F(AdsTest, TicketsAreDrawnFromOneToTheSumBothIncluded) {
    Manager();
    // Both start outside the range 1 to 100, so the first draw replaces them.
    std::int32_t lowest = 1000, highest = 0;
    // With an even draw, the chance that 5000 tries miss one given ticket is 0.99 to the power
    // 5000, which is practically zero.
    for (int i = 0; i < 5000; ++i) {
        const std::int32_t r = Common::Ads::Ads::DrawTicket(100);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    EXPECT_EQ(lowest, 1);
    EXPECT_EQ(highest, 100) << "the interstitial network's 49 tickets include the last one";
}

TEST_F(AdsTest, WithNoNetworkReadyAShowFailsWithNotReadyAndNothingIsShown) {
    // Scripted before Manager(), because the first load is asked for there.
    ads::InterstitialAds::Instance().ScriptLoad(false);
    auto& manager = Manager();
    RunFrames(1);  // the load fails; the next one is asked for and will succeed a frame later
    ASSERT_FALSE(Video().IsReady());
    ASSERT_FALSE(Interstitial().IsReady());
    Shown shown;
    auto subscription = shown.Subscribe(manager.ShowRewardVideoAsObservable("rewardedVideo"));
    // No frame runs after subscribing, so the error has to arrive during the subscription itself.
    EXPECT_EQ(shown.journal, (std::vector<std::string>{"NotReady"}));
    EXPECT_TRUE(ads::VideoAds::Instance().Shown().empty());
    EXPECT_TRUE(ads::InterstitialAds::Instance().Shown().empty());
}

// ---- The video network

TEST_F(AdsTest, TheVideoResultMapsToAValueOrItsError) {
    struct Case {
        ads::ShowResult result;
        std::vector<std::string> journal;
    };
    const std::vector<Case> cases{{ads::ShowResult::Finished, {"value", "completed"}},
                                  {ads::ShowResult::Skipped, {"Cancel"}},
                                  {ads::ShowResult::Failed, {"Failure"}}};
    Manager();
    ads::VideoAds::Instance().SetReady(true);
    for (const Case& c : cases) {
        // The result is due after two frames: the journal must be empty after the first and
        // complete after the second.
        ads::VideoAds::Instance().ScriptShow(c.result, 2);
        Shown shown;
        // Asks the network directly, so no ticket is drawn.
        auto subscription = shown.Subscribe(Video().ShowRewardVideoAsObservable("rewardedVideo"));
        RunFrames(1);
        EXPECT_TRUE(shown.journal.empty()) << "the result comes with the SDK's callback";
        RunFrames(1);
        EXPECT_EQ(shown.journal, c.journal);
    }
    ads::VideoAds::Instance().SetReady(false);
    Shown notReady;
    auto subscription = notReady.Subscribe(Video().ShowRewardVideoAsObservable("rewardedVideo"));
    EXPECT_EQ(notReady.journal, (std::vector<std::string>{"NotReady"}));
}

// ---- The interstitial network and its receiver

TEST_F(AdsTest, InterstitialEventsDriveOnlyTheLatestShowsStream) {
    auto& sdk = ads::InterstitialAds::Instance();
    Manager();
    sdk.SendEvent("onIncentivizedInterstitialLoadFailed: LOADREWARDEDFAILED");  // before any show: logs
    EXPECT_TRUE(LogContains("LOADREWARDEDFAILED"));
    RunFrames(2);
    ASSERT_TRUE(Interstitial().IsReady());

    // With only a "shown" event the stream gives its value but does not complete.
    sdk.ScriptShowEvents({"shown: LOADEDREWARDED"});  // the first ad never hides
    Shown first;
    auto firstSubscription = first.Subscribe(Interstitial().ShowRewardVideoAsObservable("rewardedVideo"));
    RunFrames(2);
    EXPECT_EQ(first.journal, (std::vector<std::string>{"value"}));

    sdk.ScriptLoad(true);
    // Asked for by hand, because the first ad never reports being hidden and so triggers no load.
    sdk.LoadIncentivizedInterstitial();
    RunFrames(2);
    Shown second;
    auto secondSubscription = second.Subscribe(Interstitial().ShowRewardVideoAsObservable("rewardedVideo"));
    RunFrames(4);
    // The events of the second show must not reach the first stream, neither as a value nor as an
    // end.
    EXPECT_EQ(first.journal, (std::vector<std::string>{"value"})) << "released, not ended";
    EXPECT_EQ(second.journal, (std::vector<std::string>{"value", "completed"}));
}

TEST_F(AdsTest, TheNextInterstitialIsLoadedAfterAHiddenAdAndAfterAFailedLoad) {
    auto& sdk = ads::InterstitialAds::Instance();
    Manager();
    RunFrames(2);
    ASSERT_EQ(sdk.loadRequests(), 1);
    Shown watched;
    auto subscription = watched.Subscribe(Interstitial().ShowRewardVideoAsObservable("rewardedVideo"));
    // Readiness is lost as soon as the show is asked for, before any frame runs.
    EXPECT_FALSE(Interstitial().IsReady());
    RunFrames(3);
    EXPECT_EQ(watched.journal, (std::vector<std::string>{"value", "completed"}));
    EXPECT_EQ(sdk.loadRequests(), 2) << "asked once the ad was hidden";
    RunFrames(2);
    EXPECT_TRUE(Interstitial().IsReady()) << "ready for the next show";

    sdk.ScriptShowEvents({"failed: LOADREWARDEDFAILED"});
    Shown failed;
    auto again = failed.Subscribe(Interstitial().ShowRewardVideoAsObservable("rewardedVideo"));
    RunFrames(2);
    EXPECT_EQ(failed.journal, (std::vector<std::string>{"Failure"}));
    EXPECT_EQ(sdk.loadRequests(), 3) << "asked after the failure";
    // This event would complete a stream that was still attached; here it comes after the failure
    // has ended it.
    sdk.SendEvent("late: HIDDENREWARDED");
    EXPECT_EQ(failed.journal, (std::vector<std::string>{"Failure"})) << "a released stream hears nothing more";
}

}  // namespace
}  // namespace qx::testing
