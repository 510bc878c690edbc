/*
 * Checks a quest that finishes once its set of keys has been announced as events while its watcher
 * is being watched. Tests publish keys through announcers separate from the quest and read the
 * completion flag or the watcher's state. Order and unrelated keys make no difference, but a key
 * must match in type as well as in number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/event/anchor/FreeEvent.h"
#include "framework/core/quest/BuildQuest.h"
#include "platform/lang/Convertible.h"
#include "platform/lang/Object.h"

namespace {

using Dravo::Quest::BuildQuest;
using Announcer = Dravo::Event::FreeEvent<lang::Convertible, lang::Object>;
using Dravo::Procedure::EventWatcher::StateEnum;

// Opening has the underlying value 1 so that it can be set against the plain number 1 as a key.
enum class Chapter { Opening = 1, Ending = 2 };

TEST(BuildQuestTest, FinishesWhenEveryKeyHasBeenAnnouncedAfterTheWatchStarted) {
    struct Case {
        const char* name;
        std::vector<lang::Convertible> announced;
        bool finished;
    };
    const Case cases[] = {
        {"both, in reverse order", {2, 1}, true},
        {"one key twice", {1, 1}, false},
        {"the enumeration value 1 is not the number 1", {Chapter::Opening, 2}, false},
        {"the long 1 is not the int 1", {1L, 2}, false},
        {"with strangers between", {3, 2, Chapter::Ending, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildQuest quest({1, 2});
        Announcer early(false);
        early.Publish(1, {});  // before the watch: does not count
        bool done = false;
        auto watch = quest.Watcher().WatchAsObservable().Subscribe([&](rx::Unit) { done = true; });

        // A new announcer for each key shows that the quest does not depend on which instance
        // publishes.
        for (const lang::Convertible& key : c.announced) Announcer(false).Publish(key, lang::Object::Make(0));

        EXPECT_EQ(done, c.finished);
        EXPECT_EQ(quest.Watcher().StateProperty().Value(),
                  c.finished ? StateEnum::Finished : StateEnum::Watching);
    }
}

TEST(BuildQuestTest, AKeyAnnouncedBeforeTheWatchMustBeAnnouncedAgain) {
    BuildQuest quest({Chapter::Opening});
    Announcer announcer(true);
    announcer.Publish(Chapter::Opening, {});
    bool done = false;
    auto watch = quest.Watcher().WatchAsObservable().Subscribe([&](rx::Unit) { done = true; });
    EXPECT_FALSE(done);

    announcer.Publish(Chapter::Opening, {});
    EXPECT_TRUE(done);
}

TEST(BuildQuestTest, DisposedQuestsNoLongerListen) {
    bool done = false;
    // Declared outside the block so that the subscription handle outlives the quest; the silence
    // must then come from Dispose, not from a dropped handle.
    rx::Disposable watch;
    {
        BuildQuest quest({1});
        watch = quest.Watcher().WatchAsObservable().Subscribe([&](rx::Unit) { done = true; });
        quest.Dispose();
        Announcer(false).Publish(1, {});
    }
    Announcer(false).Publish(1, {});
    EXPECT_FALSE(done);
}

}  // namespace
