/*
 * Follows asset pack downloads frame by frame through the observables of AssetPackPreloader. Seen
 * turns what a subscriber receives into text stamped with the frame number, so one comparison
 * covers values, order and timing. A batch download first asks for the size, then reports progress
 * at a tick of game time and finishes with a last report and completion. The expected frames rest
 * on the fixture's sizes and its rate of 10 bytes a frame: Pack has 100 bytes and takes 10 frames.
 * Changing either means working out the stamps again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/assets/AssetPackDownloadException.h"
#include "framework/core/assets/AssetPackPreloader.h"
#include "framework/core/assets/NetworkDisconnectException.h"
#include "platform/engine/Time.h"
#include "tests/framework/core/assets/PackFixture.h"

namespace Dravo::AssetCatalogSystem::testing {
namespace {

// What a subscriber saw: "frame:progress/size" per report, "frame:|" at completion,
// "frame:#message" at an error.
struct Seen {
    std::vector<std::string> events;
    std::vector<float> progress;
    std::vector<std::string> labels;

    std::string Stamp() const { return std::to_string(engine::Time::frameCount()) + ":"; }
    template <class T>
    rx::Disposable Watch(const rx::Observable<T>& stream) {
        // The callbacks capture this, so a Seen must stay alive and in place for as long as its
        // subscription can deliver.
        return stream.Subscribe([this](const T& value) { Value(value); },
                                [this](std::exception_ptr e) {
                                    try {
                                        // Rethrowing is the way to learn the type inside an
                                        // exception_ptr. The two specific types are tried before
                                        // std::exception, so the tag in the event tells which one
                                        // arrived.
                                        std::rethrow_exception(e);
                                    } catch (const AssetPackDownloadException& x) {
                                        events.push_back(Stamp() + "#download " + x.what());
                                    } catch (const NetworkDisconnectException& x) {
                                        events.push_back(Stamp() + "#network " + x.what());
                                    } catch (const std::exception& x) {
                                        events.push_back(Stamp() + "#other " + x.what());
                                    }
                                },
                                [this] { events.push_back(Stamp() + "|"); });
    }
    void Value(const AssetPackPreloader::Progress& report) {
        progress.push_back(report->Progress());
        labels.push_back(report->Label());
        // The progress is cut to four characters, so 0.1 is shown as 0.10. The exact floats are
        // kept in progress for numeric checks.
        events.push_back(Stamp() + std::to_string(report->Progress()).substr(0, 4) + "/" +
                         std::to_string(report->RemoteSize()));
    }
    void Value(const AssetPackPreloader::DownloadSize& size) {
        events.push_back(Stamp() + std::to_string(size.first) + (size.second ? " nothing" : " some"));
    }
    void Value(rx::Unit) { events.push_back(Stamp() + "unit"); }
};

using AssetPackPreloaderTest = PackTest;

TEST_F(AssetPackPreloaderTest, TheNetworkIsCheckedAtTheCall) {
    AssetPackPreloader preloader;
    const auto online = preloader.NetworkConnectionCheckAsObservable();
    SetNetwork(false);
    const auto offline = preloader.NetworkConnectionCheckAsObservable();
    // The network is back before either stream is subscribed to, yet the second still fails: the
    // state was read when the method was called, not at subscription.
    SetNetwork(true);
    Seen seen;
    seen.Watch(online).Detach();
    seen.Watch(offline).Detach();
    EXPECT_EQ(seen.events,
              (std::vector<std::string>{"0:unit", "0:|", "0:#network Not connected to network."}));
}

TEST_F(AssetPackPreloaderTest, TheSizeQueryGivesOnePairOrOnlyTheError) {
    AssetPackPreloader preloader;
    Seen seen;
    // Made at frame 0 and subscribed to at frame 1, so the answer comes at frame 2: 40 + 60 + 7 =
    // 107 bytes.
    const auto query = preloader.DownloadSizeAsObservable({"Pack", "Other"});
    RunFrames(1);
    auto subscription = seen.Watch(query);  // nothing happens before the subscription
    RunFrames(2);
    // It is frame 3 now. Fetching 107 bytes at 10 a frame takes 11 frames, up to frame 14, so both
    // of the next queries answer at 15. One unknown label fails its whole query, with no partial
    // size.
    PutOnDevice({"Pack", "Other"});
    auto again = seen.Watch(preloader.DownloadSizeAsObservable({"Pack"}));
    auto failed = seen.Watch(preloader.DownloadSizeAsObservable({"Pack", "Missing"}));
    RunFrames(1);
    EXPECT_EQ(seen.events, (std::vector<std::string>{"2:107 some", "2:|", "15:0 nothing", "15:|",
                                                     "15:#download resource download error."}));

    // Disposed before the answer: the answer is dropped.
    Seen dropped;
    dropped.Watch(preloader.DownloadSizeAsObservable({"Pack"})).Dispose();
    RunFrames(2);
    EXPECT_TRUE(dropped.events.empty());
}

TEST_F(AssetPackPreloaderTest, ADownloadReportsCorrectedProgressAndEndsWithTheRawOne) {
    // The 7 bytes take one frame, so the subscription below starts at frame 1 and the size answer
    // comes at frame 2.
    PutOnDevice({"Other"});
    const auto liveBefore = GetCatalog().liveOperationCount();
    AssetPackPreloader preloader;
    Seen seen;
    // The subscription has to be kept in a variable, and Watch's stream ends by itself at frame
    // 12, ten frames after the size answer.
    auto subscription = seen.Watch(preloader.BatchDownloadAsObservable({"Pack"}));
    RunFrames(15);

    // The size answer comes in the next frame with the first report; then 10 bytes of 100 a
    // frame, a report each frame (the tick is shorter than a frame) and the raw 1 at the end.
    ASSERT_EQ(seen.progress.size(), 11u);
    const std::vector<float> raw = {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f};
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // The shown progress reaches 1 at a raw 0.5, so a report of 1 does not mean that the
        // download is over; completion does.
        EXPECT_NEAR(seen.progress[i], AssetPackPreloader::Correction(raw[i]), 1e-5) << i;
    }
    EXPECT_EQ(seen.progress.back(), 1.0f);
    EXPECT_EQ(seen.events.front(), "2:0.00/100");
    EXPECT_EQ(seen.events[seen.events.size() - 2], "12:1.00/100");
    EXPECT_EQ(seen.events.back(), "12:|");
    for (const auto& label : seen.labels) EXPECT_EQ(label, "Pack");

    EXPECT_TRUE(OnDevice("Pack/A"));
    EXPECT_TRUE(OnDevice("Pack/B"));
    EXPECT_FALSE(OnDevice("Other/C"));  // the whole cache was cleared before the download
    // The download's operation was released when it ended; only the size query's is held.
    EXPECT_EQ(GetCatalog().liveOperationCount(), liveBefore + 1);
}

TEST_F(AssetPackPreloaderTest, ReportsFollowTheTickOfGameTime) {
    AssetPackPreloader preloader;
    preloader.WaitForProgressTick = 0.04f;  // 2.4 frames of 1/60 s: a report every third frame
    Seen seen;
    auto subscription = seen.Watch(preloader.BatchDownloadAsObservable({"Pack"}));
    RunFrames(15);
    std::vector<std::string> frames;
    for (const auto& event : seen.events) frames.push_back(event.substr(0, event.find(':')));
    // The size answer at frame 1 brings the first report, then one comes every third frame. The
    // download ends at frame 11, between two ticks, and the final report and completion do not
    // wait for the next tick.
    EXPECT_EQ(frames, (std::vector<std::string>{"1", "4", "7", "10", "11", "11"}));
}

TEST_F(AssetPackPreloaderTest, TheTickIsReadAtEachWait) {
    const auto frames = [](const Seen& seen) {
        std::vector<std::string> out;
        for (const auto& event : seen.events) out.push_back(event.substr(0, event.find(':')));
        return out;
    };
    AssetPackPreloader preloader;
    preloader.WaitForProgressTick = 0.04f;
    Seen seen;
    auto subscription = seen.Watch(preloader.BatchDownloadAsObservable({"Pack"}));
    RunFrames(4);  // reports at frames 1 and 4; the wait after 4 has begun
    preloader.WaitForProgressTick = 0.1f;  // 6 frames from the next wait on
    RunFrames(11);
    // The wait begun at frame 4 keeps the old tick and ends at 7. The next would last until 13,
    // but the download finishes first, at 11.
    EXPECT_EQ(frames(seen), (std::vector<std::string>{"1", "4", "7", "11", "11"}));

    // A download that outlives its preloader keeps the last tick it read.
    GetCatalog().ClearCache();
    auto gone = std::make_unique<AssetPackPreloader>();
    gone->WaitForProgressTick = 0.04f;
    Seen orphan;
    auto second = orphan.Watch(gone->BatchDownloadAsObservable({"Pack"}));
    RunFrames(1);
    // Destroyed at frame 16, after the first report. The later reports still come three frames
    // apart, and the 10-frame download still ends at 26.
    gone.reset();
    RunFrames(11);
    EXPECT_EQ(frames(orphan), (std::vector<std::string>{"16", "19", "22", "25", "26", "26"}));
}

TEST_F(AssetPackPreloaderTest, ContentAlreadyOnTheDeviceGivesOneReportAndKeepsTheCache) {
    PutOnDevice({"Pack", "Other"});
    AssetPackPreloader preloader;
    Seen seen;
    auto subscription = seen.Watch(preloader.LoadAssetPackAsObservable({"Pack"}));
    RunFrames(3);
    // Putting 107 bytes on the device took 11 frames, so the answer is at frame 12. With nothing
    // left to fetch, the size is 0 and progress goes straight to 1.
    EXPECT_EQ(seen.events, (std::vector<std::string>{"12:1.00/0", "12:|"}));
    // With nothing to download the cache is not cleared, unlike in the batch download test, where
    // Other/C disappears.
    EXPECT_TRUE(OnDevice("Other/C"));
}

TEST_F(AssetPackPreloaderTest, FailuresEndTheStreamAndReleaseTheDownload) {
    AssetPackPreloader preloader;
    Seen unknown;
    auto first = unknown.Watch(preloader.BatchDownloadAsObservable({"Nope"}));
    RunFrames(2);
    EXPECT_EQ(unknown.events, (std::vector<std::string>{"1:#download resource download error."}));

    // Counted after the failed request, so that whatever it left behind does not disturb the
    // comparison below.
    const auto liveBefore = GetCatalog().liveOperationCount();
    Seen cut;
    auto second = cut.Watch(preloader.BatchDownloadAsObservable({"Pack"}));
    RunFrames(4);
    // The download began at frame 3 and is cut at frame 6, well short of its 10 frames; the error
    // is seen in frame 7.
    SetNetwork(false);
    RunFrames(2);
    ASSERT_FALSE(cut.events.empty());
    EXPECT_EQ(cut.events.back(), "7:#download resource download error.");
    // The one extra operation is the size query's; the failed download holds none.
    EXPECT_EQ(GetCatalog().liveOperationCount(), liveBefore + 1);
}

TEST_F(AssetPackPreloaderTest, DisposingStopsTheReportsButNotTheDownload) {
    const auto liveBefore = GetCatalog().liveOperationCount();
    AssetPackPreloader preloader;
    Seen seen;
    auto subscription = seen.Watch(preloader.BatchDownloadAsObservable({"Pack"}));
    RunFrames(1);
    ASSERT_EQ(seen.events.size(), 1u);
    subscription.Dispose();
    // Long enough for the 10-frame download to finish, which shows that it goes on without a
    // subscriber.
    RunFrames(15);
    EXPECT_EQ(seen.events.size(), 1u);
    EXPECT_TRUE(OnDevice("Pack/B"));
    EXPECT_EQ(GetCatalog().liveOperationCount(), liveBefore + 1);

    // Disposed before the size answer: no download starts.
    GetCatalog().ClearCache();
    auto early = seen.Watch(preloader.BatchDownloadAsObservable({"Pack"}));
    early.Dispose();
    // As many frames as the finished download above was given, so Pack/A would be on the device if
    // a download had started.
    RunFrames(15);
    EXPECT_FALSE(OnDevice("Pack/A"));
}

TEST(AssetPackPreloader, CorrectionMapsAQuarterToAHalfOntoZeroToOne) {
    // Raw values up to 0.25 show as 0 and those from 0.5 on as 1. Between them 0.375, halfway,
    // shows as 0.5. Values below zero are held at 0.
    const std::vector<std::pair<float, float>> cases = {{0, 0},    {0.2f, 0}, {0.25f, 0}, {0.375f, 0.5f},
                                                        {0.5f, 1}, {0.6f, 1}, {1, 1},     {-1, 0}};
    for (const auto& [raw, shown] : cases) EXPECT_FLOAT_EQ(AssetPackPreloader::Correction(raw), shown) << raw;
}

}  // namespace
}  // namespace Dravo::AssetCatalogSystem::testing
