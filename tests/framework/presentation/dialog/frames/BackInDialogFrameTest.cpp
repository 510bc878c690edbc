/*
 * Tests a queue of dialog screens that share one window and are shown one after another.
 * BackInAsObservable loads a screen into the window hidden and remembers an action for it;
 * ShowAsObservable then brings up the first, and closing a screen brings up the next. When none is
 * left, the show sequence completes and the window is closed. The tests write every signal into
 * one list of events, so the order between the subscriber and the actions is checked as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/presentation/dialog/frames/BackInDialogFrame.h"
#include "tests/framework/presentation/dialog/DialogFixture.h"

namespace qx::testing {
namespace {

using Strings = std::vector<std::string>;
using Queue = Dlg::BackInDialogFrame<Screens::IConfirm>;

class BackInDialogFrameTest : public DialogTest {};

// Queues three screens, checks that they stay hidden, then closes them one by one and compares the
// events after each step.
TEST_F(BackInDialogFrameTest, QueuedScreensComeUpInOrderAndTheWindowClosesAfterTheLast) {
    auto queue = std::make_shared<Queue>(Dlg::Dialog::DialogWindow);
    Strings events;
    const char* paths[] = {Dlg::Dialog::ConfirmScreen, Dlg::Dialog::NoticeScreen,
                           Dlg::Dialog::MaintenanceScreen};
    for (const char* path : paths) {
        // Set by the value that BackInAsObservable emits, while the "queued" event is recorded on
        // completion, so both signals are checked. Both arrive before Subscribe returns, which is
        // why a local of the loop body can be captured by reference.
        bool queued = false;
        queue
            ->BackInAsObservable(path,
                                 [&events](const engine::Handle<Screens::IConfirm>& frame) {
                                     events.push_back("action " + frame->SceneObject().name());
                                 })
            .Subscribe([&queued](const rx::Unit&) { queued = true; },
                       [&events] { events.push_back("queued"); })
            .Detach();
        EXPECT_TRUE(queued) << path;
    }
    // Queued, not shown: nothing has come up.
    EXPECT_EQ(events, (Strings{"queued", "queued", "queued"}));
    auto* window = queue->WindowPresenter().Get();
    ASSERT_NE(window, nullptr);
    // The argument true includes inactive objects. Without it the hidden screens would not be
    // found and the loop would pass without checking anything.
    for (auto* screen : window->GetComponentsInChildren<Dravo::URP::Screen::ScreenPresenterBase>(true))
        EXPECT_FALSE(screen->gameObject().activeSelf()) << screen->gameObject().name();
    // Removes the three "queued" entries so that the next comparison sees just what showing adds.
    events.clear();

    // The handles arrive in the order shown. The loop below closes shown[i], and that close is
    // what appends shown[i + 1].
    std::vector<engine::Handle<Screens::IConfirm>> shown;
    bool completed = false;
    queue->ShowAsObservable()
        .Subscribe(
            [&](const engine::Handle<Screens::IConfirm>& frame) {
                events.push_back("shown " + frame->SceneObject().name());
                shown.push_back(frame);
            },
            [&] { completed = true; })
        .Detach();
    // Published to the queue's subscriber first, then handed to the screen's own action.
    EXPECT_EQ(events, (Strings{"shown ConfirmScreen", "action ConfirmScreen"}));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0]->SceneObject().activeInHierarchy());

    // Events expected from closing screen i: closing the first brings up NoticeScreen, closing the
    // second MaintenanceScreen, and closing the third brings up nothing.
    const Strings later[] = {{"shown NoticeScreen", "action NoticeScreen"},
                             {"shown MaintenanceScreen", "action MaintenanceScreen"},
                             {}};
    for (std::size_t i = 0; i < 3; ++i) {
        events.clear();
        // Guards the index below: before step i exactly i + 1 screens must have come up, so a
        // queue that stalls or runs ahead stops here.
        ASSERT_EQ(shown.size(), i + 1);
        EXPECT_FALSE(completed) << i;
        shown[i]->CloseAsObservable().Subscribe([](const rx::Unit&) {}).Detach();
        EXPECT_EQ(events, later[i]) << i;
        // The last screen's destruction completes the queue and closes the window at that moment.
        EXPECT_EQ(completed, i == 2) << i;
        // Must be read before the frame runs. In the last step the window is merely marked for
        // destruction here, and the raw pointer is no longer usable once RunFrames has removed it.
        EXPECT_EQ(window->gameObject().isDestroyPending(), i == 2) << i;
        RunFrames(1);
    }
    EXPECT_FALSE(queue->WindowPresenter());
}

// With nothing queued, the subscription completes at once and its value callback is not called.
// After one more frame the queue holds no window and the list of modal windows is empty.
TEST_F(BackInDialogFrameTest, ShowingAnEmptyQueueForceClosesItsWindowWithoutAValue) {
    auto queue = std::make_shared<Queue>(Dlg::Dialog::DialogWindow);
    int values = 0;
    bool completed = false;
    queue->ShowAsObservable().Subscribe([&](const auto&) { ++values; }, [&] { completed = true; }).Detach();
    EXPECT_EQ(values, 0);
    EXPECT_TRUE(completed);
    RunFrames(1);
    EXPECT_FALSE(queue->WindowPresenter());
    EXPECT_TRUE(ModalWindows().empty());
}

}  // namespace
}  // namespace qx::testing
