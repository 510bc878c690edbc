/*
 * Drives the text-entry dialog the way a user does, by filling its field and pressing OK, and
 * watches the button's enabled state, the success, failure and close streams, and the dictionary
 * of entered values. SetUp opens the dialog before each test body and looks up the two widgets the
 * tests act on. Streams are subscribed before the click whose outcome they record. Text can arrive
 * by typing, by setting, or by setting without notification, and the tests rely on the dialog
 * treating these routes differently.
 */
#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <vector>

#include "framework/presentation/dialog/screens/Input.h"
#include "tests/framework/presentation/dialog/DialogFixture.h"

namespace qx::testing {
namespace {

using Strings = std::vector<std::string>;

class InputTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        frame = Dlg::Dialog::Input();
        opened = Open(frame);
        // A fatal failure in SetUp makes the framework skip the test body, so the widget lookups
        // below and the tests never dereference an empty handle.
        ASSERT_TRUE(opened);
        field = opened->SceneObject().GetComponentInChildren<ui::InputField>();
        ok = opened->OkButton();
    }

    std::shared_ptr<Dlg::InputFrame> frame;
    engine::Handle<Screens::IInput> opened;
    ui::InputField* field = nullptr;
    ui::Button* ok = nullptr;
};

TEST_F(InputTest, OkIsEnabledForOneToEightUnits) {
    struct Step {
        const char* Name;
        std::string Typed;  // appended by typing
        std::string Set;    // or set outright when not empty
        bool Enabled;
    };
    EXPECT_FALSE(ok->interactable());
    // Typed steps build on the text left by the step before: "a" plus "bcdefgh" is eight units,
    // and "i" makes nine, which disables OK. Steps with Set replace the whole text. The last one
    // is a single character of four bytes that counts as two units, so the limit is measured
    // neither in bytes nor in characters.
    const Step steps[] = {
        {"one character", "a", "", true},
        {"eight", "bcdefgh", "", true},
        {"a ninth", "i", "", false},
        {"back to eight", "", "abcdefgh", true},
        {"one character of two units", "", "\xF0\x9F\x98\x80", true},
    };
    for (const Step& step : steps) {
        if (!step.Set.empty()) {
            field->SetText(step.Set);
        } else {
            field->Type(step.Typed);
        }
        EXPECT_EQ(ok->interactable(), step.Enabled) << step.Name << " (" << field->textLength() << " units)";
    }
}

TEST_F(InputTest, CombiningMarksAndSurrogatesAreRefusedAsTheyAreTyped) {
    struct Case {
        const char* Name;
        const char* Typed;
        const char* Kept;
    };
    // The refusal belongs to typing: the same emoji put in with SetText in the test above is
    // accepted and enables OK. Base characters next to a refused mark are kept.
    const Case cases[] = {
        {"combining acute accent", "e\xCC\x81", "e"},
        {"enclosing circle", "1\xE2\x83\x9D", "1"},
        {"spacing combining mark", "\xE0\xA4\x95\xE0\xA4\xBE", "\xE0\xA4\x95"},
        {"emoji (a surrogate pair)", "\xF0\x9F\x98\x80", ""},
        {"kana and letters", "\xE3\x83\x9F\xE3\x82\xABx", "\xE3\x83\x9F\xE3\x82\xABx"},
    };
    for (const Case& c : cases) {
        // Typing appends, so without clearing the field each case would be compared with the
        // leftovers of the previous one.
        field->SetText("");
        field->Type(c.Typed);
        EXPECT_EQ(field->text(), c.Kept) << c.Name;
    }
}

TEST_F(InputTest, AValidOkPublishesTheNameBeforeTheDialogCloses) {
    // All three handlers write to this one list, so comparing it checks their relative order as
    // well as their contents.
    Strings events;
    opened->SuccessAsObservable()
        .Subscribe([&](const Screens::IInput::Dictionary& entered) {
            events.push_back("success " + std::to_string(entered.size()) + " " + entered.at("InputField"));
        })
        .AddTo(opened->Disposables());
    opened->CloseSubject()
        .AsObservable()
        .Subscribe([&](const rx::Unit&) { events.push_back("closed"); })
        .Detach();
    // A caller's own handler on OK, subscribed after the frame's, runs after the close and still
    // finds the dictionary filled.
    ok->OnClickAsObservable()
        .Subscribe(
            [&](const rx::Unit&) { events.push_back("ok " + opened->InputDictionary().at("InputField")); })
        .AddTo(opened->Disposables());
    field->Type("Mika");
    Tap(ok);
    EXPECT_EQ(events, (Strings{"success 1 Mika", "closed", "ok Mika"}));
}

TEST_F(InputTest, AnInvalidOkFailsAndTheScreenWaitsForTheNextOne) {
    // Emptied by other means than typing: OK stays enabled.
    std::vector<std::string> failures;
    int successes = 0;
    opened->FailureAsObservable()
        .Subscribe([&](const std::exception_ptr& error) { failures.push_back(MessageOf(error)); })
        .AddTo(opened->Disposables());
    opened->SuccessAsObservable().Subscribe([&](const auto&) { ++successes; }).AddTo(opened->Disposables());
    field->Type("Mika");
    // No change notification is sent, so the enabled state reached by typing "Mika" goes stale and
    // OK can be clicked with an empty field.
    field->SetTextWithoutNotify("");
    ok->onClick().Invoke();
    EXPECT_EQ(failures, (Strings{"Validation failed."}));
    EXPECT_EQ(successes, 0);
    // The frame closes on every OK all the same; the screen is still there this frame.
    field->SetTextWithoutNotify("Rin");
    ok->onClick().Invoke();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(opened->InputDictionary().at("InputField"), "Rin");
    // The failed click left the screen waiting, which is why the second one could succeed. That
    // success ended the wait, so this third click must leave the count at 1.
    ok->onClick().Invoke();
    EXPECT_EQ(successes, 1) << "after a success no run waits for OK";
}

}  // namespace
}  // namespace qx::testing
