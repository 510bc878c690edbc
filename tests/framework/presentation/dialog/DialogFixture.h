/*
 * Gives dialog tests an engine in which the dialog windows and screens exist as templates, with
 * labels and buttons laid out for simulated taps. SetUp registers the templates and the item
 * atlas, then fetches the Ui manager and creates the event system that Tap sends its finger
 * through. A test opens a frame with Open or OpenFailure, acts on it with Tap, and reads the
 * outcome through the text, window and screen helpers. The private builders assemble the screens
 * from the same few parts, so a change in their sizes or positions moves the controls of many
 * dialogs at once.
 */
#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/container/DiExtends.h"
#include "framework/presentation/dialog/Dialog.h"
#include "framework/presentation/dialog/screens/Confirm.h"
#include "framework/presentation/dialog/screens/Enlarge.h"
#include "framework/presentation/dialog/screens/Input.h"
#include "framework/presentation/dialog/screens/ItemYesNo.h"
#include "framework/presentation/dialog/screens/Loading.h"
#include "framework/presentation/dialog/screens/Progress.h"
#include "framework/presentation/dialog/screens/SpriteImage.h"
#include "framework/presentation/dialog/screens/YesNo.h"
#include "framework/presentation/scene/ScenePresenter.h"
#include "framework/presentation/ui/Ui.h"
#include "framework/presentation/window/ModalWindow.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Resources.h"
#include "platform/ui/core/Canvas.h"
#include "platform/ui/core/GraphicRaycaster.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/Slider.h"
#include "tests/support/EngineHarness.h"

namespace qx::testing {

namespace Dlg = Common::Ui::Dialog;
namespace Screens = Dravo::URP::DIalog;

// The dialog window and every dialog screen at their paths, laid out so that taps reach their
// buttons; every label starts with the text "template", so a cleared label shows. Extra screens:
// "UI/Screen/Dialog/Bare" (a Confirm with an OK button and no labels). The atlas "Sprites/Items"
// holds "item_001", "item_002" and a sprite with the empty name.
class DialogTest : public EngineTest {
public:
    static constexpr const char* Template = "template";
    static constexpr const char* BareScreen = "UI/Screen/Dialog/Bare";

protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::Current().SetSize(1080, 1920);
        RegisterTemplate(Dlg::Dialog::DialogWindow, [](engine::GameObject& root) {
            root.AddComponent<ui::Canvas>()->SetSortingOrder(500);
            root.AddComponent<ui::GraphicRaycaster>();
            root.AddComponent<Dravo::URP::Window::ModalWindow>();
        });
        // This template has a canvas alone, with neither a raycaster nor a window presenter.
        RegisterTemplate(Dlg::Dialog::UnlimitedDialogWindow,
                         [](engine::GameObject& root) { root.AddComponent<ui::Canvas>(); });
        RegisterScreens();
        engine::Resources::Current().RegisterSpriteAtlas(Dlg::ItemYesNoFrame::ItemsAtlas,
                                                         {"item_001", "item_002", ""});
        ui_ = &Dravo::Di::DiExtends::GetManager<Dravo::URP::Ui::Ui>(*this);
        // Tap goes through this object, so it has to exist before the first tap.
        events_ = engine::GameObject::Create("EventSystem").AddComponent<ui::EventSystem>();
    }

public:
    Dravo::URP::Scene::ScenePresenter& Presenter() { return ui_->ScenePresenter(); }

    // Subscribes the frame's opening and returns what it delivered (null when nothing was).
    template <class Frame>
    static auto Open(const std::shared_ptr<Frame>& frame) {
        // The call inside decltype is not evaluated; it only names the type. The frame is opened
        // once, by the subscription below.
        typename decltype(frame->OpenAsObservable())::ValueType opened;
        // The error handler marks the test as failed but does not stop it, so Open still returns
        // its empty value and callers should check the result before using it.
        frame->OpenAsObservable()
            .Subscribe([&opened](const auto& delivered) { opened = delivered; },
                       [](std::exception_ptr) { ADD_FAILURE() << "the dialog did not open"; })
            .Detach();
        return opened;
    }
    // The error the opening failed with (null when it did not fail); `delivered` tells whether a
    // frame came first.
    template <class Frame>
    static std::exception_ptr OpenFailure(const std::shared_ptr<Frame>& frame, bool& delivered) {
        std::exception_ptr failure;
        // Cleared first, so a value left from an earlier call cannot pass for a delivery. The flag
        // and the failure are separate because a stream may deliver a frame and fail afterwards.
        delivered = false;
        frame->OpenAsObservable()
            .Subscribe([&delivered](const auto&) { delivered = true; },
                       [&failure](std::exception_ptr error) { failure = error; })
            .Detach();
        return failure;
    }
    static std::string MessageOf(const std::exception_ptr& error) {
        // An exception_ptr cannot be read directly, so the error is rethrown and caught by its
        // base type. A null pointer skips the throw and gives an empty string; an error not
        // derived from std::exception passes on to the caller.
        try {
            if (error) std::rethrow_exception(error);
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }

    // A finger on the button; fails the test when the finger does not reach it.
    void Tap(ui::Button* button) {
        // A fatal assertion returns from Tap only, which keeps the null from being dereferenced;
        // the calling test goes on, marked as failed.
        ASSERT_NE(button, nullptr);
        const ui::TapResult result = events_->Tap(button->gameObject());
        EXPECT_TRUE(result.reached()) << result.Describe();
    }
    static std::string TextOf(const ui::RichText* label) {
        return label != nullptr ? label->text() : "<none>";
    }
    // Finds the caption by type among the button's children; Button below puts it in a child
    // called "Text".
    static std::string CaptionOf(const ui::Button* button) {
        return button != nullptr ? TextOf(button->GetComponentInChildren<ui::RichText>(true)) : "<none>";
    }
    // The dialog windows in the modal stack, top first.
    std::vector<Dravo::URP::Window::WindowPresenterBase*> ModalWindows() {
        // Empty references are skipped, so the result can be shorter than the stack, while the
        // order is kept.
        std::vector<Dravo::URP::Window::WindowPresenterBase*> windows;
        for (const auto& window : Presenter().ModalStack())
            if (window) windows.push_back(window.Get());
        return windows;
    }
    // The screen objects directly under the window, in hierarchy order.
    static std::vector<std::string> ScreensIn(const Dravo::URP::Window::WindowPresenterBase& window) {
        // A screen marked for destruction can still hang in the hierarchy, so it is left out;
        // otherwise a closed screen would be counted as present.
        std::vector<std::string> names;
        for (auto* screen : window.GetComponentsInChildren<Dravo::URP::Screen::ScreenPresenterBase>(true))
            if (!screen->gameObject().isDestroyPending()) names.push_back(screen->gameObject().name());
        return names;
    }

private:
    static engine::GameObject& Child(engine::GameObject& parent, const char* name, engine::Vector2 position,
                                     engine::Vector2 size = {300, 100}) {
        auto& child = engine::GameObject::Create(name, &parent.transform());
        auto* rect = child.AddComponent<ui::RectTransform>();
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        return child;
    }
    static ui::RichText* Label(engine::GameObject& parent, const char* name, engine::Vector2 position) {
        auto* label = Child(parent, name, position).AddComponent<ui::RichText>();
        // A caption lies over its button's image. Taking no raycasts, it does not catch the finger
        // meant for the button.
        label->SetRaycastTarget(false);
        label->SetText(Template);
        return label;
    }
    static ui::Button* Button(engine::GameObject& parent, const char* name, engine::Vector2 position) {
        auto& object = Child(parent, name, position);
        // The image gives the button an area of its own to be hit, since its caption takes no
        // raycasts.
        object.AddComponent<ui::Image>();
        Label(object, "Text", {0, 0});
        return object.AddComponent<ui::Button>();
    }
    template <class Screen>
    static Screen& Panel(engine::GameObject& root, bool labels = true) {
        // Sized to hold the controls: measured from the centre the panel reaches 800 up and down,
        // and a button at -700 with height 100 spans -750 to -650. It also fits within the 1080 x
        // 1920 screen.
        root.AddComponent<ui::RectTransform>()->SetSizeDelta({1000, 1600});
        auto* screen = root.AddComponent<Screen>();
        // Passing false leaves both labels unset, for a screen that does without them or places
        // them itself.
        if (labels) {
            screen->SetTitleText(Label(root, "Title", {0, 700}));
            screen->SetBodyText(Label(root, "Body", {0, 580}));
        }
        return *screen;
    }
    template <class Screen>
    static void WithNo(Screen& screen, engine::GameObject& root) {
        // At width 300 the OK button spans 50 to 350 and the No button -350 to -50, so a gap of
        // 100 keeps a tap on one from touching the other.
        screen.SetOkButton(Button(root, "OkButton", {200, -700}));
        screen.SetNoButton(Button(root, "NoButton", {-200, -700}));
    }

    void RegisterScreens() {
        // One builder serves three paths, so these dialogs differ only in the path they are opened
        // from.
        auto confirm = [](engine::GameObject& root) {
            Panel<Screens::Confirm>(root).SetOkButton(Button(root, "OkButton", {0, -700}));
        };
        for (const char* path :
             {Dlg::Dialog::ConfirmScreen, Dlg::Dialog::NoticeScreen, Dlg::Dialog::MaintenanceScreen})
            RegisterTemplate(path, confirm);
        // The Confirm component is the same as above but its title and body stay unset, which lets
        // a test open a dialog whose labels are absent.
        RegisterTemplate(BareScreen, [](engine::GameObject& root) {
            Panel<Screens::Confirm>(root, false).SetOkButton(Button(root, "OkButton", {0, -700}));
        });
        // Shared by the yes/no and limit break paths; the extra Precautions label sits below the
        // body.
        auto yesNo = [](engine::GameObject& root) {
            auto& screen = Panel<Screens::YesNo>(root);
            screen.SetPrecautions(Label(root, "Precautions", {0, 460}));
            WithNo(screen, root);
        };
        RegisterTemplate(Dlg::Dialog::YesNoScreen, yesNo);
        RegisterTemplate(Dlg::Dialog::LimitBreakScreen, yesNo);
        RegisterTemplate(Dlg::Dialog::ItemYesNoScreen, [](engine::GameObject& root) {
            auto& screen = Panel<Screens::ItemYesNo>(root);
            screen.SetImage(Child(root, "ItemImage", {0, 300}).AddComponent<ui::Image>());
            screen.SetImageText(Label(root, "ImageText", {0, 180}));
            // The two rows are 120 apart and 100 high, spanning 10 to 110 and -110 to -10, so they
            // do not overlap. Captions stand on the left and numbers on the right.
            screen.SetTxtLabelRequired(Label(root, "TxtLabelRequired", {-200, 60}));
            screen.SetTxtRequiredNum(Label(root, "TxtRequiredNum", {200, 60}));
            screen.SetTxtLabelPossessio(Label(root, "TxtLabelPossessio", {-200, -60}));
            screen.SetTxtPossessionNum(Label(root, "TxtPossessionNum", {200, -60}));
            WithNo(screen, root);
        });
        RegisterTemplate(Dlg::Dialog::InputScreen, [](engine::GameObject& root) {
            auto& screen = Panel<Screens::Input>(root);
            screen.SetInputField(Child(root, "InputField", {0, 0}).AddComponent<ui::InputField>());
            WithNo(screen, root);
        });
        // The loading and progress screens get no buttons, so Tap has no target on them.
        RegisterTemplate(Dlg::Dialog::LoadingScreen, [](engine::GameObject& root) {
            auto& screen = Panel<Screens::Loading>(root);
            screen.SetSpinner(Child(root, "Spinner", {0, 0}).AddComponent<ui::Image>());
        });
        RegisterTemplate(Dlg::Dialog::ProgressScreen, [](engine::GameObject& root) {
            auto& screen = Panel<Screens::Progress>(root);
            screen.SetSlider(Child(root, "Slider", {0, 0}).AddComponent<ui::Slider>());
        });
        RegisterTemplate(Dlg::Dialog::ImageScreen, [](engine::GameObject& root) {
            auto& screen = Panel<Screens::SpriteImage>(root);
            screen.SetImage(Child(root, "Image", {0, 200}).AddComponent<ui::RawImage>());
            screen.SetImageText(Label(root, "ImageText", {0, 0}));
            screen.SetOkButton(Button(root, "OkButton", {0, -700}));
        });
        RegisterTemplate(Dlg::Dialog::EnlargeScreen, [](engine::GameObject& root) {
            // Panel's own labels are turned off because here the title has to hang under a
            // separate object. That object is at 700 and the label at 0 within it, so the title
            // lands where the other panels have theirs.
            auto& screen = Panel<Dlg::Enlarge>(root, false);
            auto& title = Child(root, "TitleObject", {0, 700});
            screen.SetTitleObject(&title);
            screen.SetTitleText(Label(title, "Title", {0, 0}));
            screen.SetBodyText(Label(root, "Body", {0, 580}));
            screen.SetImage(Child(root, "Image", {0, 0}).AddComponent<ui::RawImage>());
            screen.SetSoundButton(Button(root, "SoundButton", {-200, -700}));
            screen.SetOkButton(Button(root, "OkButton", {200, -700}));
        });
    }

    // Neither pointer owns its object, and both are null until SetUp has run.
    Dravo::URP::Ui::Ui* ui_ = nullptr;
    ui::EventSystem* events_ = nullptr;
};

}  // namespace qx::testing
