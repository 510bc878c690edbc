/*
 * Checks the download screen's counter, bar, state changes and closing, with downloads that end
 * only on command. The fixture makes the asset-file manager hand out HeldFile objects, whose
 * completion callbacks queue up in pending. SetRunning starts or finishes downloads by growing or
 * draining that queue, and the view is then stepped one frame at a time. It can finish only after
 * the engine has booted, so a test calls BootEngine either first or at the point where waiting
 * should end.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/kit/scenario/ScenarioEngineStarter.h"
#include "game/kit/scenario/ScenarioLoadWaitView.h"
#include "platform/scenario/AssetFileManager.h"
#include "tests/platform/scenario/ScenarioEngineFixture.h"

namespace Selvora::Scripts::Scenario {
namespace {

using State = ScenarioLoadWaitView::State;
using Type = ScenarioLoadWaitView::Type;

// A file whose download ends when the test says so.
class HeldFile : public scenario::AssetFile {
public:
    // The queue is held by reference and belongs to the fixture.
    HeldFile(const scenario::AssetFileInfo& info, std::deque<std::function<void()>>& pending)
        : AssetFile(info), pending_(pending) {}
    void LoadAsync(std::function<void()> onComplete, std::function<void()>) override {
        // Keeping the callback uncalled is what leaves the download running. The failure callback
        // is ignored, so these files can only succeed.
        pending_.push_back(std::move(onComplete));
    }

private:
    std::deque<std::function<void()>>& pending_;
};

// The view as the content places it, over an engine whose boot has finished; the engine's
// downloads are files of the asset-file manager that the test starts and ends.
class LoadWaitViewTest : public scenario::testing::ScenarioEngineTest {
protected:
    void SetUp() override {
        ScenarioEngineTest::SetUp();
        findAsset = scenario::AssetFileManager::Current().GetCustomLoadManager().AddFindAssetCallback(
            [this](scenario::AssetFileManager&, const scenario::AssetFileInfo& info,
                   const scenario::SettingData*, std::shared_ptr<scenario::AssetFile>& file) {
                // Supplying the file here means that each request made during these tests becomes
                // a held one, whatever its name.
                file = std::make_shared<HeldFile>(info, pending);
            });
        engine::GameObject& object = engine::GameObject::Create("ScenarioLoadWaitView");
        view = object.AddComponent<ScenarioLoadWaitView>();
        view->loadingBar = engine::GameObject::Create("Bar", &object.transform()).AddComponent<ui::Image>();
        view->textMain = engine::GameObject::Create("Main", &object.transform()).AddComponent<ui::RichText>();
        view->textCount =
            engine::GameObject::Create("Count", &object.transform()).AddComponent<ui::RichText>();
        view->engine = play;
        // The object is switched off last, once its parts are wired, so that the view starts
        // closed and Open has to bring it up.
        object.SetActive(false);
    }
    void BootEngine() {
        play->BootFromExportData(nullptr, "");
        // The boot needs a frame to finish before the view can see that it is over.
        RunFrames(1);
    }
    // Starts or ends downloads until `count` run.
    void SetRunning(int count) {
        // The counter in the name makes each request a new file; a repeated name could be answered
        // with a file already known. The loop needs Load to reach LoadAsync before returning, or
        // the queue would never grow.
        while (static_cast<int>(pending.size()) < count)
            (void)scenario::AssetFileManager::Load("Download" + std::to_string(started++), nullptr);
        while (static_cast<int>(pending.size()) > count) {
            // The callback is taken out of the queue before it runs, so the queue is already
            // correct if the call starts another download.
            auto done = std::move(pending.front());
            pending.pop_front();
            done();
        }
    }
    std::string Count() const { return view->textCount->text(); }
    std::string Main() const { return view->textMain->text(); }
    float Fill() const { return view->loadingBar->fillAmount(); }

    std::deque<std::function<void()>> pending;
    int started = 0;
    engine::Connection findAsset;
    ScenarioLoadWaitView* view = nullptr;
};

struct CountCase {
    const char* name;
    // Downloads running during frames 1, 2, ... (the last value holds on).
    std::vector<int> running;
    // After each of those frames: the count line and the bar.
    std::vector<std::string> counts;
    // Must be as long as counts, since one index reads both.
    std::vector<float> fills;
    // The frame in which the view reaches its finished state.
    int finishedFrame;
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class CountTest : public LoadWaitViewTest, public ::testing::WithParamInterface<CountCase> {};

// The view shows downloads done out of the most seen running at once. With 3, 3, 2, 1, 0 running,
// the first frame still shows 0/1, then come 0/3, 1/3, 2/3 and 3/3. If the number running rises to
// a new maximum, the total rises with it and the bar drops: 1/2 with one of two left becomes 0/4
// with four running.
TEST_P(CountTest, CountsAgainstTheLargestNumberSeenAndFinishesASecondAfterTheLast) {
    const CountCase& c = GetParam();
    BootEngine();
    SetRunning(c.running.front());
    view->Open();
    EXPECT_EQ(Main(), "ダウンロード中");
    // Before the first frame the total is 1 even with three downloads waiting, so the fraction
    // never starts with a zero divisor.
    EXPECT_EQ(Count(), "0/1");
    EXPECT_EQ(Fill(), 0.0f);

    int frame = 0;
    for (; frame < c.finishedFrame; ++frame) {
        // Testing the state before each frame catches a view that finishes early; the check after
        // the loop catches one that finishes late.
        ASSERT_EQ(view->CurrentState(), State::Downloding) << "frame " << frame;
        // The number is changed before the frame runs, so that same frame counts it. Past the end
        // of the list nothing is changed and the last value holds.
        if (static_cast<std::size_t>(frame) < c.running.size())
            SetRunning(c.running[static_cast<std::size_t>(frame)]);
        RunFrames(1);
        if (static_cast<std::size_t>(frame) < c.counts.size()) {
            EXPECT_EQ(Count(), c.counts[static_cast<std::size_t>(frame)]) << "frame " << frame + 1;
            EXPECT_FLOAT_EQ(Fill(), c.fills[static_cast<std::size_t>(frame)]) << "frame " << frame + 1;
        }
    }
    EXPECT_EQ(view->CurrentState(), State::DownlodFinished);
    // Opened as a plain download screen, it stays open with the finished text.
    EXPECT_EQ(view->Status(), scenario::View::ViewStatus::Opened);
    EXPECT_EQ(Main(), "ダウンロード完了");
    EXPECT_EQ(Count(), "");
}

// The finishing frame is the first one with no downloads plus 60 frames, 1 s: 1 + 60 = 61 without
// downloads, and 5 + 60 = 65 where the fifth frame reaches zero.
INSTANTIATE_TEST_SUITE_P(Cases, CountTest,
                         ::testing::Values(CountCase{"NoDownloads", {0}, {"0/1"}, {0}, 61},
                                           CountCase{"ThreeTwoOneNone",
                                                     {3, 3, 2, 1, 0},
                                                     {"0/1", "0/3", "1/3", "2/3", "3/3"},
                                                     {0, 0, 1 / 3.0f, 2 / 3.0f, 1},
                                                     65},
                                           CountCase{"AGrowingMaximumMovesTheBarBack",
                                                     {2, 2, 1, 4, 0},
                                                     {"0/1", "0/2", "1/2", "0/4", "4/4"},
                                                     {0, 0, 0.5f, 0, 1},
                                                     65}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadWaitViewTest, OpenOnBootEndsAtOnceOnAnOpenedViewAndTheViewClosesItselfWhenDone) {
    BootEngine();
    view->Open();
    ASSERT_EQ(view->Status(), scenario::View::ViewStatus::Opened);
    task::Task<void> opening = view->OpenOnBoot();
    // The task must complete inside Start, without a frame, because the view is already open. The
    // call still changes the download type, which decides what happens at the end.
    opening.Start();
    EXPECT_TRUE(opening.IsCompleted());
    EXPECT_EQ(view->DownloadType(), Type::Boot);

    // 1.1 s is 66 frames, enough for the 61 an idle screen takes.
    RunFor(1.1);
    EXPECT_EQ(view->CurrentState(), State::DownlodFinished);
    // Unlike the plain screen, which stays open with its finished text, one opened for the boot
    // closes and returns to the default type.
    EXPECT_EQ(view->Status(), scenario::View::ViewStatus::Closed);
    EXPECT_FALSE(view->gameObject().activeSelf());
    EXPECT_EQ(view->DownloadType(), Type::Default);
}

TEST_F(LoadWaitViewTest, WhileTheBootLoadsEachErrorFlagIsReportedOnceAndCleared) {
    auto* starter = engine::GameObject::Create("Starter").AddComponent<ScenarioEngineStarter>();
    view->starter = starter;
    starter->IsLoadErrorOnAwake = true;
    view->Open();
    // The engine has not booted yet, so the view keeps watching the starter's flag. Three frames
    // must give one error line, which holds only if the view clears the flag when it reports it.
    RunFrames(3);
    EXPECT_FALSE(starter->IsLoadErrorOnAwake);
    starter->IsLoadErrorOnAwake = true;
    RunFrames(3);
    EXPECT_EQ(LogTexts(engine::LogType::Error),
              (std::vector<std::string>{"ロードエラー　要修正", "ロードエラー　要修正"}));
    // An error does not end the wait; only the boot below lets the view go on to finish.
    EXPECT_EQ(view->CurrentState(), State::Downloding);

    BootEngine();
    RunFor(1.1);
    EXPECT_EQ(view->CurrentState(), State::DownlodFinished);
}

TEST_F(LoadWaitViewTest, OpenedAfterTheChaptersBeganItCountsAtOnce) {
    auto* starter = engine::GameObject::Create("Starter").AddComponent<ScenarioEngineStarter>();
    view->starter = starter;
    // Set before opening, as though the starter had already begun requesting chapters.
    starter->IsLoadStart = true;
    BootEngine();
    view->OpenOnChapter();
    EXPECT_EQ(view->DownloadType(), Type::ChapterDownload);
    // No frame has run since opening, so the view must have entered this state within the call
    // itself.
    EXPECT_EQ(view->CurrentState(), State::Downloding);
    RunFor(1.1);
    // A chapter download closes itself at the end, as the boot screen does.
    EXPECT_EQ(view->Status(), scenario::View::ViewStatus::Closed);
}

}  // namespace
}  // namespace Selvora::Scripts::Scenario
