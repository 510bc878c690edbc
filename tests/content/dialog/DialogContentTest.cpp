/*
 * Opens the dialogs of the game from the registered content and ends each one by a tap or by its
 * caller, then checks that no modal window is left over. No scene is booted; the fixture registers
 * the content and creates the event system that taps go through. A table pairs each dialog with a
 * routine that opens and ends it, and one loop runs them in turn on the same engine. A second test
 * loads the unlimited window and the item atlas.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "content/dialog/Dialog.h"
#include "framework/core/container/DiExtends.h"
#include "framework/presentation/dialog/Dialog.h"
#include "framework/presentation/scene/ScenePresenter.h"
#include "framework/presentation/ui/Ui.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/resources/Resources.h"
#include "platform/ui/core/Canvas.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/widgets/InputField.h"
#include "tests/support/EngineHarness.h"

namespace Content::Dialog {
namespace {

using Common::Ui::Dialog::Dialog;

class DialogContentTest : public qx::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::Current().SetSize(1080, 1920);
        Register(GetEngine());
        events_ = engine::GameObject::Create("EventSystem").AddComponent<ui::EventSystem>();
    }

public:
    using EngineTest::RunFrames;

    std::size_t ModalWindows() {
        return Dravo::Di::DiExtends::GetManager<Dravo::URP::Ui::Ui>(*this)
            .ScenePresenter()
            .ModalStack()
            .size();
    }
    // A finger on the button must reach it through the window's guard.
    void Tap(ui::Button* button, const char* kind) {
        ASSERT_NE(button, nullptr) << kind;
        const ui::TapResult result = events_->Tap(button->gameObject());
        EXPECT_TRUE(result.reached()) << kind << ": " << result.Describe();
    }
    // The opened dialog is returned right after Subscribe, so it has to be delivered while that
    // call runs. An error adds a failure under the dialog's name, and callers still check the
    // result before using it.
    template <class Frame>
    static auto Open(const std::shared_ptr<Frame>& frame, const char* kind) {
        typename decltype(frame->OpenAsObservable())::ValueType opened;
        frame->OpenAsObservable()
            .Subscribe([&opened](const auto& delivered) { opened = delivered; },
                       [kind](std::exception_ptr) { ADD_FAILURE() << kind << " did not open"; })
            .Detach();
        return opened;
    }

    ui::EventSystem* events_ = nullptr;
};

TEST_F(DialogContentTest, EveryDialogOpensFromTheContentAndEndsAsItShould) {
    struct Kind {
        const char* Name;
        // Opens the dialog from its path and ends it the way its caller would.
        std::function<void(DialogContentTest&, const char*)> OpenAndEnd;
    };
    // Takes a factory and not a dialog, so a dialog is created when its row runs and not while the
    // table is being built. Otherwise they would all exist at once.
    auto byOk = [](auto make) {
        return [make](DialogContentTest& test, const char* kind) {
            auto opened = Open(make(), kind);
            ASSERT_TRUE(opened) << kind;
            test.RunFrames(1);
            test.Tap(opened->OkButton(), kind);
        };
    };
    auto byNo = [](auto make) {
        return [make](DialogContentTest& test, const char* kind) {
            auto opened = Open(make(), kind);
            ASSERT_TRUE(opened) << kind;
            test.RunFrames(1);
            test.Tap(opened->NoButton(), kind);
        };
    };
    // For dialogs that are not ended by a button: the caller closes them itself once they have
    // been up for a few frames.
    auto byCaller = [](auto make) {
        return [make](DialogContentTest& test, const char* kind) {
            auto opened = Open(make(), kind);
            ASSERT_TRUE(opened) << kind;
            test.RunFrames(3);
            opened->CloseAsObservable().Subscribe([](const rx::Unit&) {}).Detach();
        };
    };
    const Kind kinds[] = {
        {"Confirm", byOk([] { return Dialog::Confirm(); })},
        {"Notice", byOk([] { return Dialog::Notice(); })},
        {"Maintenance", byOk([] { return Dialog::Maintenance(); })},
        {"YesNo", byNo([] { return Dialog::YesNo(); })},
        {"LimitBreak", byOk([] { return Dialog::LimitBreak(); })},
        {"ItemYesNo", byNo([] { return Dialog::ItemYesNo(); })},
        {"Input",
         [](DialogContentTest& test, const char* kind) {
             auto opened = Open(Dialog::Input(), kind);
             ASSERT_TRUE(opened) << kind;
             test.RunFrames(1);
             // Typed before the OK, so that the dictionary read after the tap holds this text
             // under the key InputField.
             opened->SceneObject().GetComponentInChildren<ui::InputField>()->Type("Mika");
             test.Tap(opened->OkButton(), kind);
             EXPECT_EQ(opened->InputDictionary().at("InputField"), "Mika") << kind;
         }},
        {"Image", byOk([] { return Dialog::Image(); })},
        {"Enlarge", byOk([] { return Dialog::Enlarge(); })},
        {"Loading", byCaller([] { return Dialog::Loading(); })},
        {"Progress", byCaller([] { return Dialog::Progress(); })},
    };
    for (const Kind& kind : kinds) {
        // A fatal assertion inside the routine leaves only that routine, so the remaining dialogs
        // still run. A window left open by one would also be counted in the rows after it, so the
        // first failing name is the one to look at.
        kind.OpenAndEnd(*this, kind.Name);
        RunFrames(2);
        EXPECT_EQ(ModalWindows(), 0u) << kind.Name << ": the dialog window closes with its dialog";
    }
    // Checked once at the end, so it covers the errors logged by any of the dialogs.
    EXPECT_TRUE(LogTexts(engine::LogType::Error).empty());
}

TEST_F(DialogContentTest, TheUnlimitedWindowAndTheItemAtlasAreThere) {
    auto& window = Dialog::CreateUnlimitedDialogWindow();
    EXPECT_NE(window.GetComponent<ui::Canvas>(), nullptr);
    const engine::SpriteAtlas* atlas =
        engine::Resources::Current().LoadSpriteAtlas(Common::Ui::Dialog::ItemYesNoFrame::ItemsAtlas);
    // Fatal, because the atlas is dereferenced on the next line.
    ASSERT_NE(atlas, nullptr);
    EXPECT_NE(atlas->GetSprite("item_001"), nullptr);
}

}  // namespace
}  // namespace Content::Dialog
