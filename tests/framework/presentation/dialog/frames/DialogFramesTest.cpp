/*
 * Tests the behaviour of opened dialog frames: how values set on a frame reach its screen, and how
 * an answer ends the dialog. A frame carries reactive fields that the caller may set before or
 * after opening, and the screen follows them. In the other direction a button press closes the
 * screen first, then its window, and a yes/no frame publishes its result after the close. Notice
 * and Loading also act on their own as time passes, so their tests advance frames or seconds
 * explicitly. Much of this is table driven, with lambdas hiding the different frame types.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/presentation/dialog/Dialog.h"
#include "platform/engine/objects/Objects.h"
#include "platform/ui/rendering/Texture.h"
#include "tests/framework/presentation/dialog/DialogFixture.h"

namespace qx::testing {
namespace {

using Dlg::Dialog;
using Strings = std::vector<std::string>;
using ReactiveText = Dlg::ConfirmFrame::ReactiveText;
using WindowHandle = engine::Handle<Dravo::URP::Window::WindowPresenterBase>;

class DialogFramesTest : public DialogTest {
protected:
    // The windows go first, because CloseAll still needs the window list and the frame loop of the
    // base fixture.
    void TearDown() override {
        CloseAll();
        DialogTest::TearDown();
    }

public:
    // Public, unlike TearDown, because the free function Text calls it through a reference to the
    // fixture.
    void CloseAll() {
        for (auto* window : ModalWindows()) engine::DestroyImmediate(&window->gameObject());
        RunFrames(1);
    }
    // Gives an empty handle when no window is open, otherwise the first in the list. The tests
    // here call it with a single window open. A handle rather than a pointer is returned so that
    // it can be tested after the window has been destroyed.
    WindowHandle TopWindow() {
        auto windows = ModalWindows();
        return windows.empty() ? WindowHandle() : WindowHandle(windows[0]);
    }
};

// ---- Texts

struct TextCase {
    const char* Name;
    // Receives the row's name for its failure messages and hides the frame and field types, which
    // differ from row to row.
    std::function<void(DialogFramesTest&, const char*)> Check;
};

// The label shows a text set before opening, follows later changes, and is cleared by an absent
// text, also one never set.
template <class Make, class Field, class Shown>
TextCase Text(const char* name, Make make, Field field, Shown shown) {
    // The three callables are copied into the lambda, as it runs long after Text has returned.
    return {name, [make, field, shown](DialogFramesTest& test, const char* caseName) {
                auto frame = make();
                // The field is a pointer to member, so one body serves every text of every frame.
                // The reference stays valid because the local frame keeps the object alive.
                ReactiveText& text = (*frame).*field;
                text.SetValue("before");
                auto opened = DialogTest::Open(frame);
                ASSERT_TRUE(opened) << caseName;
                EXPECT_EQ(shown(*opened), "before") << caseName;
                text.SetValue("after");
                EXPECT_EQ(shown(*opened), "after") << caseName;
                text.SetValue(std::nullopt);
                EXPECT_EQ(shown(*opened), "") << caseName;

                // Uses a fresh frame, since the first has already had its text set and cleared.
                // This shows that opening writes the absent text to the label instead of leaving
                // the template's own wording.
                auto unset = DialogTest::Open(make());
                ASSERT_TRUE(unset) << caseName;
                EXPECT_EQ(shown(*unset), "") << caseName << ": a text never set clears the template's";
                test.CloseAll();
            }};
}

// Generic lambdas, as the opened screen has another type for each kind. The four cover labels
// shared by several dialogs; rows with a label of their own bring a lambda inline.
auto TitleOf = [](auto& f) { return DialogTest::TextOf(f.Title()); };
auto BodyOf = [](auto& f) { return DialogTest::TextOf(f.Body()); };
auto OkOf = [](auto& f) { return DialogTest::CaptionOf(f.OkButton()); };
auto NoOf = [](auto& f) { return DialogTest::CaptionOf(f.NoButton()); };

TEST_F(DialogFramesTest, EveryTextIsBoundToItsLabelAndFollowsItsChanges) {
    auto confirm = [] { return Dialog::Confirm(); };
    auto notice = [] { return Dialog::Notice(); };
    auto yesNo = [] { return Dialog::YesNo(); };
    auto item = [] { return Dialog::ItemYesNo(); };
    auto input = [] { return Dialog::Input(); };
    auto image = [] { return Dialog::Image(); };
    auto enlarge = [] { return Dialog::Enlarge(); };
    using C = Dlg::ConfirmFrame;
    using Y = Dlg::YesNoFrame;
    using I = Dlg::ItemYesNoFrame;
    using In = Dlg::InputFrame;
    using Im = Dlg::ImageFrame;
    using E = Dlg::EnlargeFrame;
    // Each row names the frame maker, the field to set and the label to read. A text bound to the
    // wrong label, such as OK and No swapped, fails in its own row.
    const TextCase cases[] = {
        Text("Confirm.Title", confirm, &C::Title, TitleOf),
        Text("Confirm.Message", confirm, &C::Message, BodyOf),
        Text("Confirm.ButtonText", confirm, &C::ButtonText, OkOf),
        Text("Notice.Message", notice, &Dlg::NoticeFrame::Message, BodyOf),
        Text("YesNo.Title", yesNo, &Y::Title, TitleOf),
        Text("YesNo.Message", yesNo, &Y::Message, BodyOf),
        Text("YesNo.Precautions", yesNo, &Y::Precautions, [](auto& f) { return TextOf(f.Precautions()); }),
        Text("YesNo.OkButtonText", yesNo, &Y::OkButtonText, OkOf),
        Text("YesNo.NoButtonText", yesNo, &Y::NoButtonText, NoOf),
        Text("ItemYesNo.Title", item, &I::Title, TitleOf),
        Text("ItemYesNo.Message", item, &I::Message, BodyOf),
        Text("ItemYesNo.ImageText", item, &I::ImageText, [](auto& f) { return TextOf(f.ImageText()); }),
        Text("ItemYesNo.LabelRequired", item, &I::LabelRequired,
             [](auto& f) { return TextOf(f.TxtLabelRequired()); }),
        Text("ItemYesNo.TextRequiredNum", item, &I::TextRequiredNum,
             [](auto& f) { return TextOf(f.TxtRequiredNum()); }),
        Text("ItemYesNo.LabelPossessio", item, &I::LabelPossessio,
             [](auto& f) { return TextOf(f.TxtLabelPossessio()); }),
        Text("ItemYesNo.TextPossessionNum", item, &I::TextPossessionNum,
             [](auto& f) { return TextOf(f.TxtPossessionNum()); }),
        Text("ItemYesNo.OkButtonText", item, &I::OkButtonText, OkOf),
        Text("ItemYesNo.NoButtonText", item, &I::NoButtonText, NoOf),
        Text("Input.Title", input, &In::Title, TitleOf),
        Text("Input.Message", input, &In::Message, BodyOf),
        Text("Input.OkButtonText", input, &In::OkButtonText, OkOf),
        Text("Input.NoButtonText", input, &In::NoButtonText, NoOf),
        Text("Image.Title", image, &Im::Title, TitleOf),
        Text("Image.Message", image, &Im::Message, BodyOf),
        Text("Image.ButtonText", image, &Im::ButtonText, OkOf),
        Text("Image.ImageTitle", image, &Im::ImageTitle, [](auto& f) { return TextOf(f.ImageText()); }),
        Text("Enlarge.Title", enlarge, &E::Title, TitleOf),
        Text("Enlarge.Message", enlarge, &E::Message, BodyOf),
        Text("Enlarge.ButtonText", enlarge, &E::ButtonText, OkOf),
    };
    for (const TextCase& c : cases) c.Check(*this, c.Name);
}

// BareScreen lacks the body label. A NoticeFrame refuses to open on it with an error, while a
// ConfirmFrame opens, skips the absent label despite its text being set, and still binds the
// button caption.
TEST_F(DialogFramesTest, OptionalLabelsMayBeMissingFromTheTemplate) {
    auto frame = std::make_shared<Dlg::ConfirmFrame>(Dialog::DialogWindow, BareScreen);
    frame->Title.SetValue("title");
    frame->Message.SetValue("message");
    frame->ButtonText.SetValue("OK");
    auto opened = Open(frame);
    ASSERT_TRUE(opened);
    EXPECT_EQ(CaptionOf(opened->OkButton()), "OK");
}

// ---- Endings

struct Opened {
    // Held through the common interface, so the loop can watch the closing of any kind of dialog.
    engine::Handle<Screens::IDialogFrame> Screen;
    // Gives the answer that should end the dialog. It captures the handle of the concrete screen,
    // since the buttons are reached through that type.
    std::function<void()> Answer;
};
// One way of ending a dialog. Dialogs with two buttons get a row for each button.
struct EndingCase {
    const char* Name;
    std::function<Opened(DialogFramesTest&)> Open;
};

template <class Make>
EndingCase OkEnds(const char* name, Make make) {
    // Covers the dialogs that end with a plain tap on OK. Rows that tap No or need typing first
    // build their Opened by hand.
    return {name, [make](DialogFramesTest& test) {
                auto frame = DialogTest::Open(make());
                return Opened{frame, [&test, frame] { test.Tap(frame->OkButton()); }};
            }};
}

// Pins the order of the ending: the screen reports its close while the window is still open, the
// window is marked for destruction within the same call, and both are gone one frame later.
TEST_F(DialogFramesTest, AnAnswerClosesTheScreenAndThenTheWindowOnce) {
    const EndingCase cases[] = {
        OkEnds("Confirm", [] { return Dialog::Confirm(); }),
        OkEnds("Maintenance", [] { return Dialog::Maintenance(); }),
        OkEnds("Notice", [] { return Dialog::Notice(); }),
        OkEnds("YesNo by OK", [] { return Dialog::YesNo(); }),
        {"YesNo by No",
         [](DialogFramesTest& test) {
             auto frame = Open(Dialog::YesNo());
             return Opened{frame, [&test, frame] { test.Tap(frame->NoButton()); }};
         }},
        OkEnds("ItemYesNo by OK", [] { return Dialog::ItemYesNo(); }),
        {"ItemYesNo by No",
         [](DialogFramesTest& test) {
             auto frame = Open(Dialog::ItemYesNo());
             return Opened{frame, [&test, frame] { test.Tap(frame->NoButton()); }};
         }},
        {"Input",
         [](DialogFramesTest& test) {
             auto frame = Open(Dialog::Input());
             return Opened{frame, [&test, frame] {
                               frame->SceneObject().GetComponentInChildren<ui::InputField>()->Type("Mika");
                               test.Tap(frame->OkButton());
                           }};
         }},
        OkEnds("Image", [] { return Dialog::Image(); }),
        OkEnds("Enlarge", [] { return Dialog::Enlarge(); }),
    };
    for (const EndingCase& c : cases) {
        Opened opened = c.Open(*this);
        ASSERT_TRUE(opened.Screen) << c.Name;
        // Taken before the answer, because afterwards the window has left the list and could not
        // be found any more.
        const WindowHandle window = TopWindow();
        Strings seen;
        opened.Screen->CloseSubject()
            .AsObservable()
            .Subscribe([&seen, window](const rx::Unit&) {
                // Records the state of the window at the moment of the signal. Checking it after
                // the answer would be too late to tell which of the two closed first.
                seen.push_back(window && !window->gameObject().isDestroyPending() ? "closed, window open"
                                                                                  : "closed, window closing");
            })
            .AddTo(opened.Screen->Disposables());
        // Shows that the dialog does not close unasked, and gives the screen its first active
        // frame, on which the buttons are wired.
        RunFrames(1);
        EXPECT_TRUE(seen.empty()) << c.Name;

        opened.Answer();
        EXPECT_EQ(seen, (Strings{"closed, window open"})) << c.Name;
        // No frame has run since the answer, so the window was closed within the tap itself and
        // not by a later update.
        EXPECT_TRUE(window && window->gameObject().isDestroyPending()) << c.Name;
        RunFrames(1);
        EXPECT_FALSE(window) << c.Name;
        EXPECT_FALSE(opened.Screen) << c.Name;
        EXPECT_TRUE(ModalWindows().empty()) << c.Name;
        // Four seconds outlast the three-second timer of the Notice row, so a late press by that
        // timer falls inside the wait.
        RunFor(4);
        EXPECT_EQ(seen.size(), 1u) << c.Name;
    }
}

// Subscribes to the close signal, the result and the raw clicks, then answers twice. The result
// has to come after the close, so that a caller reacting to it no longer finds the question open.
TEST_F(DialogFramesTest, TheYesNoResultArrivesOnceAfterTheScreenHasClosed) {
    auto frame = Dialog::YesNo();
    auto opened = Open(frame);
    ASSERT_TRUE(opened);
    Strings events;
    opened->CloseSubject()
        .AsObservable()
        .Subscribe([&](const rx::Unit&) { events.push_back("closed"); })
        .Detach();
    frame->Result
        .Subscribe(
            [&](Screens::YesNoEnum answer) {
                events.push_back(answer == Screens::YesNoEnum::No ? "No" : "Yes");
            },
            [&] { events.push_back("end"); })
        .Detach();
    std::vector<Screens::YesNoEnum> clicks;
    opened->ClickSubject()
        .AsObservable()
        .Subscribe([&](Screens::YesNoEnum answer) { clicks.push_back(answer); })
        .Detach();
    RunFrames(1);
    EXPECT_TRUE(events.empty());

    // Both buttons are fetched before the tap, as the first answer already starts closing the
    // screen that provides them.
    auto* no = opened->NoButton();
    auto* yes = opened->OkButton();
    Tap(no);
    yes->onClick().Invoke();  // a second answer in the same frame counts for nothing
    EXPECT_EQ(clicks, std::vector<Screens::YesNoEnum>{Screens::YesNoEnum::No});
    EXPECT_EQ(events, (Strings{"closed", "No", "end"}));
    RunFrames(1);

    // A subscriber that comes after the end still receives the answer and the completion, so
    // callers need not subscribe before the user answers.
    Strings late;
    frame->Result
        .Subscribe(
            [&](Screens::YesNoEnum answer) {
                late.push_back(answer == Screens::YesNoEnum::No ? "No" : "Yes");
            },
            [&] { late.push_back("end"); })
        .Detach();
    EXPECT_EQ(late, (Strings{"No", "end"}));
}

// The timer acts by pressing the OK button, not by closing the window directly, so listeners on
// the button hear about it as they would about a tap.
TEST_F(DialogFramesTest, ANoticePressesItsOwnOkThreeSecondsAfterOpening) {
    auto left = Open(Dialog::Notice());
    ASSERT_TRUE(left);
    int presses = 0;
    left->OkButton()
        ->OnClickAsObservable()
        .Subscribe([&](const rx::Unit&) { ++presses; })
        .AddTo(left->Disposables());
    // 2.9 seconds and then 0.2 more make 3.1, which brackets the three-second limit closely from
    // both sides.
    RunFor(2.9);
    EXPECT_TRUE(left);
    EXPECT_EQ(presses, 0);
    RunFor(0.2);
    EXPECT_EQ(presses, 1) << "the press reaches every listener of the button";
    EXPECT_FALSE(left);
    EXPECT_TRUE(ModalWindows().empty());

    // Tapped after a second, it closes then and its timer presses nothing later.
    auto tapped = Open(Dialog::Notice());
    ASSERT_TRUE(tapped);
    int pressed = 0;
    auto* ok = tapped->OkButton();
    // Counts presses through the button's own event instead of a subscription tied to the screen,
    // so the count does not depend on the screen's disposables.
    ok->onClick().AddPersistentListener([&pressed] { ++pressed; });
    RunFor(1);
    Tap(ok);
    RunFrames(1);
    EXPECT_FALSE(tapped);
    EXPECT_TRUE(ModalWindows().empty());
    EXPECT_EQ(pressed, 1);
}

// Recomputes the expected values frame by frame and compares the whole sequence, including the
// value delivered on subscribing.
TEST_F(DialogFramesTest, TheLoadingAmountGrowsEachFrameAndStartsAgainPastOne) {
    auto opened = Open(Dialog::Loading());
    ASSERT_TRUE(opened);
    std::vector<float> seen;
    opened->Amount().Subscribe([&](float amount) { seen.push_back(amount); }).AddTo(opened->Disposables());
    RunFrames(120);
    // The leading 0 is the current amount, delivered by the subscription itself, so 120 frames
    // give 121 values.
    std::vector<float> expected{0.0f};
    float amount = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        // Repeats the same float steps as the frame, since the vectors are compared exactly. The
        // limit is tested before adding, so an amount near 1 still grows once to about 1.02, and
        // the frame after that resets it to 0. A round takes 51 or 52 frames depending on
        // rounding, hence two resets in 120 frames.
        amount = amount <= 1.0f ? amount + 0.02f : 0.0f;
        expected.push_back(amount);
    }
    EXPECT_EQ(seen, expected);
    // One step past 1, then 0 again, and round once more.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 0.0f), 3);
    EXPECT_GT(*std::max_element(seen.begin(), seen.end()), 1.0f);

    // The caller closes the screen; the frame then closes the window.
    const WindowHandle window = TopWindow();
    opened->CloseAsObservable().Subscribe([](const rx::Unit&) {}).Detach();
    EXPECT_TRUE(window->gameObject().isDestroyPending());
}

// The counterpart to Loading: the amount stays where the caller left it, and neither time nor
// progress closes the dialog.
TEST_F(DialogFramesTest, AProgressDialogIsDrivenAndClosedByItsCaller) {
    auto opened = Open(Dialog::Progress());
    ASSERT_TRUE(opened);
    auto* slider = opened->SceneObject().GetComponentInChildren<ui::Slider>();
    // A full second is enough for many frames, so an amount that advanced by itself would show on
    // the slider.
    RunFor(1);
    EXPECT_EQ(slider->value(), 0.0f) << "the frame moves nothing by itself";
    opened->Amount().SetValue(0.3f);
    opened->Title()->SetText("Download");
    EXPECT_EQ(slider->value(), 0.3f);
    const WindowHandle window = TopWindow();
    opened->CloseAsObservable().Subscribe([](const rx::Unit&) {}).Detach();
    EXPECT_TRUE(window->gameObject().isDestroyPending());
}

// The object of this label is switched off rather than left empty. An absent text and an empty one
// both hide it, and any later change is applied again while the dialog is open.
TEST_F(DialogFramesTest, ThePrecautionsLabelShowsOnlyWithAText) {
    struct Case {
        const char* Name;
        std::optional<std::string> Before;
        bool Shown;
    };
    const Case cases[] = {
        {"unset", std::nullopt, false}, {"empty", "", false}, {"set", "Only once a day", true}};
    for (const Case& c : cases) {
        auto frame = Dialog::YesNo();
        frame->Precautions.SetValue(c.Before);
        auto opened = Open(frame);
        ASSERT_TRUE(opened) << c.Name;
        auto* label = opened->Precautions();
        EXPECT_EQ(label->gameObject().activeSelf(), c.Shown) << c.Name;
        frame->Precautions.SetValue("Set later");
        EXPECT_TRUE(label->gameObject().activeSelf()) << c.Name;
        EXPECT_EQ(label->text(), "Set later") << c.Name;
        // Goes back from shown to hidden, also in the row that started with a text, so hiding is
        // not just a matter of the initial state.
        frame->Precautions.SetValue("");
        EXPECT_FALSE(label->gameObject().activeSelf()) << c.Name;
        CloseAll();
    }
}

TEST_F(DialogFramesTest, TheItemPictureIsTheAtlasSpriteOfItsName) {
    struct Case {
        const char* Name;
        // Set after opening, in place of item_001. An absent value is a change as well.
        std::optional<std::string> Icon;
        // Name of the sprite that should be shown; absent means that the image must have no sprite
        // at all.
        std::optional<std::string> Sprite;
    };
    const Case cases[] = {
        {"named", "item_002", "item_002"},
        {"absent looks up the empty name", std::nullopt, ""},
        {"unknown", "item_999", std::nullopt},
    };
    for (const Case& c : cases) {
        auto frame = Dialog::ItemYesNo();
        // Every row starts from a sprite that exists, so an update that was ignored would leave
        // item_001 visible and fail. For "item_999" this proves that the old picture is removed
        // when the name is not found.
        frame->ImageIconName.SetValue("item_001");
        auto opened = Open(frame);
        ASSERT_TRUE(opened) << c.Name;
        ASSERT_TRUE(opened->Image()->sprite()) << c.Name;
        EXPECT_EQ(opened->Image()->sprite()->name, "item_001") << c.Name;
        frame->ImageIconName.SetValue(c.Icon);
        const auto& sprite = opened->Image()->sprite();
        if (c.Sprite) {
            ASSERT_TRUE(sprite) << c.Name;
            EXPECT_EQ(sprite->name, *c.Sprite) << c.Name;
        } else {
            EXPECT_FALSE(sprite) << c.Name;
        }
        CloseAll();
    }
}

// A picture may take time to load, so the dialog opens without one. Setting the field later puts
// that same texture object on the image.
TEST_F(DialogFramesTest, TheImageDialogShowsAPictureThatArrivesAfterOpening) {
    auto frame = Dialog::Image();
    auto opened = Open(frame);
    ASSERT_TRUE(opened);
    EXPECT_FALSE(opened->Image()->texture());
    auto picture = std::make_shared<ui::Texture>("still");
    frame->Image.SetValue(picture);
    EXPECT_EQ(opened->Image()->texture(), picture);
}

// The title object starts hidden and follows TitleActive. The sorting order is raised one frame
// after opening, so it reads 500 at first and 999 after the next frame.
TEST_F(DialogFramesTest, AnEnlargedStillHidesItsTitleAndRaisesItsWindowOnTheNextFrame) {
    auto frame = Dialog::Enlarge();
    auto opened = Open(frame);
    ASSERT_TRUE(opened);
    auto* title = opened->SceneObject().transform().Find("TitleObject");
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->gameObject().activeSelf());
    frame->TitleActive.SetValue(true);
    EXPECT_TRUE(title->gameObject().activeSelf());

    // The canvas belongs to the window and not to the screen, so raising it lifts everything the
    // window contains.
    auto* canvas = TopWindow()->GetComponent<ui::Canvas>();
    EXPECT_EQ(canvas->sortingOrder(), 500);
    RunFrames(1);
    EXPECT_EQ(canvas->sortingOrder(), 999);
}

}  // namespace
}  // namespace qx::testing
