/*
 * Checks where side effects fall relative to the notifications around them. The actions and the
 * final subscriber write into one log string, so the expected text fixes their order. Actions that
 * throw are run through Record instead, whose text shows the exception arriving as the stream's
 * error.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/rx/observables/Never.h"
#include "platform/rx/operators/Do.h"
#include "platform/rx/operators/Finally.h"
#include "platform/rx/operators/Select.h"
#include "tests/platform/rx/RxTesting.h"

namespace rx {
namespace {

using testing::Cold;
using testing::Record;

TEST(SideEffectOperatorsTest, DoActionsRunJustBeforeTheirNotificationPassesOn) {
    struct Case {
        const char* name;
        const char* script;
        const char* expected;
    };
    // DoOnSubscribe is attached last in the chain, yet sub is logged first, before the cold source
    // delivers anything. In the error row doc is missing, because the completion action does not
    // run on an error.
    const Case cases[] = {
        {"values and completion", "1,2,|", "sub do1 n1 do2 n2 doc c"},
        {"error", "1,#e", "sub do1 n1 doe e"},
    };
    for (const auto& c : cases) {
        std::string log;
        auto add = [&](const std::string& s) { log += (log.empty() ? "" : " ") + s; };
        // The cold source plays everything inside Subscribe, so the log is complete when this
        // statement ends.
        Cold(c.script)
            .Do([&](int v) { add("do" + std::to_string(v)); })
            .DoOnError([&](std::exception_ptr) { add("doe"); })
            .DoOnCompleted([&] { add("doc"); })
            .DoOnSubscribe([&] { add("sub"); })
            .Subscribe([&](int v) { add("n" + std::to_string(v)); }, [&](std::exception_ptr) { add("e"); },
                       [&] { add("c"); })
            .Detach();
        EXPECT_EQ(log, c.expected) << c.name;
    }
}

TEST(SideEffectOperatorsTest, AThrowingActionFailsTheStream) {
    EXPECT_EQ(Record(Cold("1,2,|").Do([](int v) {
                  if (v == 2) throw lang::FormatException("do");
              })),
              "1,#do");
    // The completion is replaced by the error, so the text has #end and no |.
    EXPECT_EQ(Record(Cold("1,|").DoOnCompleted([] { throw lang::FormatException("end"); })), "1,#end");
    // The action throws before the source delivers, so 1 is absent.
    EXPECT_EQ(Record(Cold("1,|").DoOnSubscribe([] { throw lang::FormatException("sub"); })), "#sub");
}

TEST(SideEffectOperatorsTest, FinallyRunsOnceAfterTheEndReachedTheSubscriberOrAtDisposal) {
    struct Case {
        const char* name;
        const char* script;  // "" leaves the stream open until it is disposed
        const char* expected;
    };
    const Case cases[] = {
        {"completion", "1,|", "n c finally"},
        {"error", "#e", "e finally"},
        {"disposal", "", "dispose finally"},
    };
    for (const auto& c : cases) {
        Subject<int> subject;
        std::string log;
        auto add = [&](const std::string& s) { log += (log.empty() ? "" : " ") + s; };
        auto s =
            subject.AsObservable()
                .Finally([&] { add("finally"); })
                .Select([](int v) { return v; })  // the end passes further down first
                .Subscribe([&](int) { add("n"); }, [&](std::exception_ptr) { add("e"); }, [&] { add("c"); });
        testing::Play(subject, c.script);
        // Written before disposing, so the log proves that finally comes from the disposal and not
        // earlier.
        if (std::string(c.script).empty()) add("dispose");
        s.Dispose();
        // Disposed twice so that a second run of the action would show in the log. In the first
        // two rows even the first call comes after the stream has ended and finally has run.
        s.Dispose();
        EXPECT_EQ(log, c.expected) << c.name;
    }
}

}  // namespace
}  // namespace rx
