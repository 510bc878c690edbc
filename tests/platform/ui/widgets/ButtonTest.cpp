/*
 * Checks how a button's click event calls its listeners, both the persistent one and those added
 * at run time, streams included. The fixture puts a button on a canvas and gives it one persistent
 * listener that writes "content" to a shared log. Tests add run-time listeners, click through the
 * event system or by Invoke, then compare the log's exact order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/objects/Objects.h"
#include "platform/rx/disposables/Disposable.h"
#include "tests/platform/ui/UiFixture.h"

namespace qx::testing {
namespace {

using ::testing::ElementsAre;

class ButtonTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        button = &MakeButton("Ok", MakeCanvas("Canvas"), {0, 0, 200, 100});
        button->onClick().AddPersistentListener([this] { calls.push_back("content"); });
    }

    ui::Button* button = nullptr;
    std::vector<std::string> calls;
};

TEST_F(ButtonTest, RemovingAllListenersTakesOffTheRunTimeOnesAloneStreamsIncluded) {
    auto stream = button->OnClickAsObservable().Subscribe([this](rx::Unit) { calls.push_back("stream"); });
    button->onClick().AddListener([this] { calls.push_back("code"); });
    events->Tap(button->gameObject());
    EXPECT_THAT(calls, ElementsAre("content", "stream", "code"));

    calls.clear();
    button->onClick().RemoveAllListeners();
    events->Tap(button->gameObject());
    EXPECT_THAT(calls, ElementsAre("content"));
    EXPECT_EQ(button->onClick().persistentEventCount(), 1);
    // The stream's listener is counted with those added in code, so zero here shows that both
    // went, while the persistent count above stays at 1.
    EXPECT_EQ(button->onClick().listenerCount(), 0);
}

TEST_F(ButtonTest, DisposingAClickSubscriptionRemovesItsListenerOnly) {
    auto first = button->OnClickAsObservable().Subscribe([this](rx::Unit) { calls.push_back("first"); });
    auto second = button->OnClickAsObservable().Subscribe([this](rx::Unit) { calls.push_back("second"); });
    first.Dispose();
    button->onClick().Invoke();
    EXPECT_THAT(calls, ElementsAre("content", "second"));
    EXPECT_EQ(button->onClick().listenerCount(), 1);
}

TEST_F(ButtonTest, TheProgrammaticClickRunsEveryListenerEvenWhenNotInteractable) {
    button->SetInteractable(false);
    button->onClick().AddListener([this] { calls.push_back("code"); });
    events->Tap(button->gameObject());
    EXPECT_TRUE(calls.empty());
    // Tap respects the interactable flag and reaches no listener; Invoke bypasses that check.
    button->onClick().Invoke();
    EXPECT_THAT(calls, ElementsAre("content", "code"));
}

TEST_F(ButtonTest, ListenersChangedDuringAClickTakeEffectFromTheNextOne) {
    // Captured by reference, because the id is known only after the remover has been registered,
    // and the remover must come first to run before its target.
    ui::UiEvent<>::ListenerId later = 0;
    button->onClick().AddListener([&] {
        calls.push_back("remover");
        button->onClick().RemoveListener(later);
        button->onClick().AddListener([this] { calls.push_back("added"); });
    });
    later = button->onClick().AddListener([this] { calls.push_back("removed"); });
    button->onClick().Invoke();
    // A removal counts at once for a listener whose turn has not come, while an added listener
    // waits for the next Invoke.
    EXPECT_THAT(calls, ElementsAre("content", "remover"));
    calls.clear();
    button->onClick().Invoke();
    // The remover runs again and adds a second "added" listener, which again waits, so the entry
    // appears once.
    EXPECT_THAT(calls, ElementsAre("content", "remover", "added"));
}

TEST_F(ButtonTest, AStreamOfADestroyedButtonEndsSilentlyAndItsDisposalIsSafe) {
    bool completed = false;
    auto stream = button->OnClickAsObservable().Subscribe([](rx::Unit) {}, [&] { completed = true; });
    engine::DestroyImmediate(&button->gameObject());
    // The subscription handle outlives the button, so disposing it must cope with an event that is
    // already gone.
    stream.Dispose();
    EXPECT_FALSE(completed);
}

}  // namespace
}  // namespace qx::testing
