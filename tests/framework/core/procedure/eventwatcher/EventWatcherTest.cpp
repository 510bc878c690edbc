/*
 * Checks the life of a watch: subscribing to the watcher's stream runs the registered receivers,
 * and the watch finishes once the work they returned has completed. The fixture makes that work a
 * set of subjects, so a test completes or fails a receiver at the moment it chooses. Results are
 * seen on two sides, as the texts a subscriber recorded and as the watcher's state. A table then
 * runs the operations from several starting states, with and without the lock.
 */
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/procedure/eventwatcher/EventWatcher.h"
#include "platform/rx/subjects/Subject.h"

namespace {

using Dravo::Procedure::EventWatcher::EventWatcher;
using Dravo::Procedure::EventWatcher::StateEnum;

// A watcher over receivers whose work is a subject each, so the test decides when it ends.
struct Fixture {
    // The receivers capture this and a reference to their subject, so work gets its full size here
    // and must not be resized later, and the fixture must stay at its address.
    explicit Fixture(int receivers) : work(receivers) {
        watcher = std::make_unique<EventWatcher>([this](auto& bus) {
            for (auto& subject : work)
                registrations.push_back(bus.Recieve([this, &subject](const rx::Unit&) {
                    // Counts runs of the receivers, which lets a test tell a new run of the work
                    // from a subscription that started nothing.
                    ++calls;
                    return subject.AsObservable();
                }));
        });
    }

    // Subscribes the stream and records what it gives.
    rx::Disposable Listen(const rx::Observable<rx::Unit>& stream, std::vector<std::string>& heard) {
        // Holds heard by reference, so the list must outlive the subscription. One list may serve
        // several streams; their texts then stand in order of arrival.
        return stream.Subscribe([&heard](rx::Unit) { heard.push_back("unit"); },
                                [&heard](std::exception_ptr) { heard.push_back("error"); },
                                [&heard] { heard.push_back("done"); });
    }
    StateEnum State() const { return watcher->StateProperty().Value(); }

    std::vector<rx::Subject<rx::Unit>> work;
    std::vector<rx::Disposable> registrations;
    // Declared after work and registrations, so it is destroyed before them and the subjects its
    // receivers refer to are still alive at that point.
    std::unique_ptr<EventWatcher> watcher;
    int calls = 0;
};

TEST(EventWatcherTest, WithoutReceiversTheWatchFinishesWhileSubscribing) {
    Fixture f(0);
    int finished = 0;
    // Subscribed before the watch starts, since with no receivers the finish notice is given
    // inside the Subscribe call below.
    auto onFinish = f.watcher->Finished().AsObservable().Subscribe([&](rx::Unit) { ++finished; });
    std::vector<std::string> heard;

    auto watch = f.Listen(f.watcher->WatchAsObservable(), heard);

    EXPECT_EQ(heard, (std::vector<std::string>{"unit", "done"}));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(f.State(), StateEnum::Finished);
}

TEST(EventWatcherTest, FinishesWhenEveryReceiverHasCompletedAndOnlyOnce) {
    Fixture f(2);
    std::vector<std::string> heard;
    std::vector<std::string> second;
    auto watch = f.Listen(f.watcher->WatchAsObservable(), heard);
    // A second subscription during a running watch neither runs the receivers again, so calls
    // stays at 2, nor hears the finish of the first.
    auto overlapping = f.Listen(f.watcher->WatchAsObservable(), second);
    EXPECT_EQ(f.calls, 2);
    EXPECT_EQ(f.State(), StateEnum::Watching);

    // One of two receivers done is not enough; the value and the completion wait for the second.
    f.work[0].OnCompleted();
    EXPECT_TRUE(heard.empty());
    f.work[1].OnCompleted();

    EXPECT_EQ(heard, (std::vector<std::string>{"unit", "done"}));
    EXPECT_EQ(f.State(), StateEnum::Finished);
    auto afterwards = f.Listen(f.watcher->WatchAsObservable(), second);
    EXPECT_TRUE(second.empty());  // neither a value nor completion
    EXPECT_EQ(f.calls, 2);
}

TEST(EventWatcherTest, RewatchingRunsTheWorkAgain) {
    Fixture f(0);
    std::vector<std::string> heard;
    auto first = f.Listen(f.watcher->WatchAsObservable(), heard);
    auto again = f.Listen(f.watcher->RewatchingAsObservable(), heard);

    EXPECT_EQ(heard, (std::vector<std::string>{"unit", "done", "unit", "done"}));
    EXPECT_EQ(f.State(), StateEnum::Finished);
}

TEST(EventWatcherTest, StopSilencesTheRunningWatch) {
    Fixture f(1);
    std::vector<std::string> heard;
    auto watch = f.Listen(f.watcher->WatchAsObservable(), heard);

    f.watcher->Stop();
    // Had the watch still been subscribed, this completion of its only receiver would have given
    // "unit" and "done".
    f.work[0].OnCompleted();

    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(f.work[0].HasObservers());
    EXPECT_EQ(f.State(), StateEnum::Stopping);
}

TEST(EventWatcherTest, AReceiverErrorReachesTheSubscriberAndTheStateStaysWatching) {
    Fixture f(2);
    std::vector<std::string> heard;
    auto watch = f.Listen(f.watcher->WatchAsObservable(), heard);

    // The first receiver is still open here: one failure ends the subscriber's stream without
    // waiting for the others, and no "done" follows the error.
    f.work[1].OnError(std::make_exception_ptr(std::runtime_error("work failed")));

    EXPECT_EQ(heard, (std::vector<std::string>{"error"}));
    EXPECT_EQ(f.State(), StateEnum::Watching);
}

TEST(EventWatcherTest, TransitionsFromEachStateLockedAndUnlocked) {
    using Op = std::function<void(Fixture&)>;
    // Brings a new watcher to the wanted state. Stopping is where it starts, so nothing is done;
    // Pausing and Finished are both reached through Watching. The subscription goes into keep so
    // that it is still held while the operation under test runs.
    const auto reach = [](Fixture& f, StateEnum state, std::vector<rx::Disposable>& keep) {
        if (state == StateEnum::Stopping) return;
        keep.push_back(f.watcher->WatchAsObservable().Subscribe([](rx::Unit) {}));
        if (state == StateEnum::Pausing) f.watcher->Pause();
        if (state == StateEnum::Finished) f.watcher->Finish();
    };
    const Op stop = [](Fixture& f) { f.watcher->Stop(); };
    const Op pause = [](Fixture& f) { f.watcher->Pause(); };
    const Op resume = [](Fixture& f) { f.watcher->Resume(); };
    // The handle is detached because the operation returns at once and has nowhere to keep it.
    const Op watch = [](Fixture& f) { f.watcher->WatchAsObservable().Subscribe([](rx::Unit) {}).Detach(); };
    const Op rewatch = [](Fixture& f) {
        f.watcher->RewatchingAsObservable().Subscribe([](rx::Unit) {}).Detach();
    };
    const Op finish = [](Fixture& f) { f.watcher->Finish(); };
    struct Case {
        const char* name;
        StateEnum from;
        // Points at one of the function objects above, which outlive the table.
        const Op* op;
        StateEnum unlocked;
        // Expected state when the lock was set first. It equals the starting state except for
        // finish, which gets through the lock: from Watching it gives Finished either way.
        StateEnum locked;
    };
    using S = StateEnum;
    const Case cases[] = {
        {"watch", S::Stopping, &watch, S::Watching, S::Stopping},
        {"watch", S::Pausing, &watch, S::Pausing, S::Pausing},
        {"stop", S::Watching, &stop, S::Stopping, S::Watching},
        {"stop", S::Pausing, &stop, S::Stopping, S::Pausing},
        {"stop", S::Finished, &stop, S::Finished, S::Finished},
        {"pause", S::Watching, &pause, S::Pausing, S::Watching},
        {"pause", S::Stopping, &pause, S::Stopping, S::Stopping},
        {"resume", S::Pausing, &resume, S::Watching, S::Pausing},
        {"resume", S::Finished, &resume, S::Finished, S::Finished},
        {"rewatch", S::Finished, &rewatch, S::Watching, S::Finished},
        {"rewatch", S::Pausing, &rewatch, S::Watching, S::Pausing},
        {"finish", S::Watching, &finish, S::Finished, S::Finished},
        {"finish", S::Stopping, &finish, S::Finished, S::Finished},
    };
    for (const Case& c : cases) {
        for (const bool locked : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + " from " + std::to_string(static_cast<int>(c.from)) +
                         (locked ? " locked" : ""));
            // One receiver whose subject never completes keeps the watch open; with none it would
            // finish while subscribing and Watching could not be reached.
            Fixture f(1);
            std::vector<rx::Disposable> keep;
            reach(f, c.from, keep);
            ASSERT_EQ(f.State(), c.from);
            // Locked only after the starting state is reached, because a lock would also stop the
            // watch that leads there.
            if (locked) f.watcher->Lock();
            (*c.op)(f);
            EXPECT_EQ(f.State(), locked ? c.locked : c.unlocked);
        }
    }
}

TEST(EventWatcherTest, ALockedRewatchCompletesAtOnceAndUnlockingAllowsItAgain) {
    Fixture f(0);
    std::vector<std::string> heard;
    auto first = f.Listen(f.watcher->WatchAsObservable(), heard);
    // Drops the texts of the first watch, so the lists below hold only what the two rewatches
    // gave.
    heard.clear();

    f.watcher->Lock();
    auto locked = f.Listen(f.watcher->RewatchingAsObservable(), heard);
    EXPECT_EQ(heard, (std::vector<std::string>{"done"}));
    f.watcher->UnLock();
    auto unlocked = f.Listen(f.watcher->RewatchingAsObservable(), heard);

    EXPECT_EQ(heard, (std::vector<std::string>{"done", "unit", "done"}));
}

TEST(EventWatcherTest, StreamsOutlivingTheWatcherGiveNothing) {
    auto f = std::make_unique<Fixture>(0);
    // The stream is taken while the watcher lives but subscribed after its end, so the
    // subscription itself has to cope with the missing watcher.
    const rx::Observable<rx::Unit> stream = f->watcher->WatchAsObservable();
    f.reset();
    std::vector<std::string> heard;
    auto sub = stream.Subscribe([&](rx::Unit) { heard.push_back("unit"); }, [&] { heard.push_back("done"); });
    EXPECT_TRUE(heard.empty());
}

}  // namespace
