/*
 * Drives a queue of notices through enqueue, peek, dequeue and clear, with and without rewrite
 * hooks. A hook receives the message and returns a stream, and the message moves on when that
 * stream completes, so a test can hold a message back by holding the stream open. The fixture
 * records the queued and taken-out events as text in one list, which makes their order and the
 * rewritten content easy to compare. Messages are shared pointers, so hooks change the queued
 * object itself.
 */
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/container/DiExtends.h"
#include "framework/core/event/notice/Notice.h"
#include "framework/core/hook/NoticeHooker.h"
#include "platform/lang/Exceptions.h"
#include "platform/rx/observables/Empty.h"
#include "platform/rx/observables/Throw.h"
#include "platform/rx/subjects/Subject.h"
#include "tests/support/EngineHarness.h"

namespace {

using Dravo::Event::Notice::Notice;
using Dravo::Event::Notice::NoticeMessage;
using Dravo::Hook::NoticeHooker;
using Message = Notice::Message;

Message Make(const std::string& head, const std::string& body = "body") {
    return std::make_shared<NoticeMessage>(head, body);
}
// Precondition: the body holds a std::string, as in the messages built by Make.
std::string BodyOf(const Message& m) { return *m->Body.As<std::string>(); }

class NoticeTest : public qx::testing::EngineTest {
protected:
    // The base sets up first and tears down last, so the subscriptions made here live inside the
    // harness's lifetime.
    void SetUp() override {
        EngineTest::SetUp();
        notice = &Dravo::Di::DiExtends::GetManager<Notice>(*this);
        keep.push_back(notice->EnqueueEvent().Subscribe([this](rx::Unit) { heard.push_back("queued"); }));
        keep.push_back(notice->DequeueEvent().Subscribe(
            [this](const Message& m) { heard.push_back("out " + m->Head + " " + BodyOf(m)); }));
    }
    void TearDown() override {
        keep.clear();  // the hook buses live for the process: leave no receiver behind
        EngineTest::TearDown();
    }
    std::vector<std::string> Heads() const {
        std::vector<std::string> heads;
        for (const Message& m : notice->NotifiedQueue()) heads.push_back(m->Head);
        return heads;
    }

    Notice* notice = nullptr;
    std::vector<std::string> heard;
    // Dropping a handle ends its subscription, so tests put their hook receivers here too, to keep
    // them active until TearDown.
    std::vector<rx::Disposable> keep;
};

TEST_F(NoticeTest, WithoutHooksQueuesAndTakesOutBeforeReturning) {
    const Message first = Make("first");
    notice->Enqueue(first);
    notice->Enqueue(Make("second"));
    EXPECT_EQ(heard, (std::vector<std::string>{"queued", "queued"}));
    // Shared pointers compare by address: Peek gives back the very object queued and leaves it in
    // place for the Dequeue below.
    EXPECT_EQ(notice->Peek(), first);

    notice->Dequeue();

    EXPECT_EQ(heard, (std::vector<std::string>{"queued", "queued", "out first body"}));
    EXPECT_EQ(Heads(), (std::vector<std::string>{"second"}));
    EXPECT_TRUE(notice->HasQueue());
}

TEST_F(NoticeTest, HooksRewriteTheMessageInRegistrationOrder) {
    auto& enqueue = NoticeHooker::EnqueueRewriteHook();
    auto& dequeue = NoticeHooker::DequeueRewriteHook();
    // Empty completes without sending a value, so completion alone hands the message to the next
    // hook. The head goes from "x" to "x+a" and then to "x+a+b".
    keep.push_back(enqueue.Recieve([](const Message& m) {
        m->Head += "+a";
        return rx::Empty<rx::Unit>();
    }));
    keep.push_back(enqueue.Recieve([](const Message& m) {
        m->Head += "+b";
        return rx::Empty<rx::Unit>();
    }));
    keep.push_back(dequeue.Recieve([](const Message& m) {
        m->Body = lang::Object::Make(BodyOf(m) + " rewritten");
        return rx::Empty<rx::Unit>();
    }));

    const Message message = Make("x");
    notice->Enqueue(message);
    EXPECT_EQ(Heads(), (std::vector<std::string>{"x+a+b"}));
    // The hooks edited the message in place, so the caller's pointer still identifies the queued
    // entry.
    EXPECT_TRUE(notice->Contains(message));
    notice->Dequeue();

    EXPECT_EQ(heard, (std::vector<std::string>{"queued", "out x+a+b body rewritten"}));
}

TEST_F(NoticeTest, MessagesEnterInTheOrderTheirHooksFinish) {
    // One stream per message, in enqueue order: holds[0] keeps back "early" and holds[1] keeps
    // back "late".
    std::vector<std::shared_ptr<rx::Subject<rx::Unit>>> holds;
    keep.push_back(NoticeHooker::EnqueueRewriteHook().Recieve([&](const Message&) {
        holds.push_back(std::make_shared<rx::Subject<rx::Unit>>());
        return holds.back()->AsObservable();
    }));

    notice->Enqueue(Make("early"));
    notice->Enqueue(Make("late"));
    EXPECT_FALSE(notice->HasQueue());
    // Finished in reverse, so "late" enters first. A message whose hook is still running does not
    // block the others.
    holds[1]->OnCompleted();
    holds[0]->OnCompleted();

    EXPECT_EQ(Heads(), (std::vector<std::string>{"late", "early"}));
    EXPECT_EQ(heard.size(), 2U);
}

TEST_F(NoticeTest, TheLastMessageLeavesAtOnceAndIsAnnouncedWhenItsHookEnds) {
    rx::Subject<rx::Unit> hold;
    notice->Enqueue(Make("only"));
    keep.push_back(
        NoticeHooker::DequeueRewriteHook().Recieve([&](const Message&) { return hold.AsObservable(); }));

    // Removal comes before the hook and the announcement after it. In between, the queue is
    // already empty though no receiver has heard of the message.
    notice->Dequeue();
    EXPECT_FALSE(notice->HasQueue());
    EXPECT_EQ(heard, (std::vector<std::string>{"queued"}));

    hold.OnCompleted();
    EXPECT_EQ(heard, (std::vector<std::string>{"queued", "out only body"}));
}

TEST_F(NoticeTest, ContainsComparesMessageObjectsAndClearEmpties) {
    const Message queued = Make("same", "same");
    notice->Enqueue(queued);
    EXPECT_TRUE(notice->Contains(queued));
    // Equal head and body are not enough, because the lookup is by object identity.
    EXPECT_FALSE(notice->Contains(Make("same", "same")));

    notice->Clear();
    EXPECT_FALSE(notice->HasQueue());
    EXPECT_FALSE(notice->Contains(queued));
}

// Both calls throw on an empty queue, and the refused Dequeue announces nothing.
TEST_F(NoticeTest, AnEmptyQueueRefusesDequeueAndPeek) {
    EXPECT_THROW(notice->Dequeue(), lang::InvalidOperationException);
    EXPECT_THROW((void)notice->Peek(), lang::InvalidOperationException);
    EXPECT_TRUE(heard.empty());
}

TEST_F(NoticeTest, AFailedEnqueueHookLeavesTheMessageOut) {
    keep.push_back(NoticeHooker::EnqueueRewriteHook().Recieve([](const Message&) {
        return rx::Throw<rx::Unit>(std::make_exception_ptr(std::runtime_error("hook failed")));
    }));

    // The hook's stream fails as soon as it is subscribed, so its error comes straight out of
    // Enqueue, before the message is stored or announced.
    EXPECT_THROW(notice->Enqueue(Make("refused")), std::runtime_error);

    EXPECT_FALSE(notice->HasQueue());
    EXPECT_TRUE(heard.empty());
}

}  // namespace
