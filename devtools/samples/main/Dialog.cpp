/*
 * Opens a dialog window, pushes a confirm or a notice screen on it, and chains the OK click, the
 * screen's close and the window's close. Both public methods go through one helper; they differ in
 * the screen path and in whether an OK caption is passed. The work goes on in callbacks that may
 * run after the call has returned, so the texts and the close action are captured by value and the
 * window is kept as a handle.
 */
#include "devtools/samples/main/Dialog.h"

#include "devtools/samples/main/Sound.h"
#include "framework/core/container/DiExtends.h"
#include "framework/presentation/dialog/screens/IConfirm.h"
#include "framework/presentation/scene/ScenePresenter.h"
#include "framework/presentation/screen/ScreenPresenterBase.h"
#include "framework/presentation/sound/Sound.h"
#include "framework/presentation/ui/Ui.h"
#include "framework/presentation/window/WindowPresenterBase.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/rx/operators/Take.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"

namespace Tutorial::Step2_Main_functions::Ui {

namespace {

namespace URP = Dravo::URP;
using WindowRef = engine::Handle<URP::Window::WindowPresenterBase>;

void Open(const char* screenPath, const std::string& title, const std::string& message, const std::string* buttonText,
          std::function<void()> onClose) {
    auto& window = Dravo::Di::DiExtends::GetManager<URP::Ui::Ui>(nullptr).ScenePresenter().OpenWindow(Dialog::WindowPath);
    const WindowRef held(&window);
    const std::string button = buttonText != nullptr ? *buttonText : std::string();
    // A null buttonText keeps the template's own caption, while an empty string is set as an empty
    // caption; hence the separate flag.
    const bool setButton = buttonText != nullptr;
    window.OpenScreenAsObservable(screenPath)
        .Subscribe([held, title, message, button, setButton, onClose, screenPath](
                       const engine::Handle<URP::Screen::ScreenPresenterBase>& screen) {
            auto* confirm = dynamic_cast<URP::DIalog::IConfirm*>(screen.Get());
            if (confirm == nullptr) {
                engine::Debug::LogError(std::string("Dialog: not a confirm screen: ") + screenPath);
                return;
            }
            confirm->SceneObject().SetActive(true);
            if (auto* label = confirm->Title()) label->SetText(title);
            if (auto* label = confirm->Body()) label->SetText(message);
            ui::Button* ok = confirm->OkButton();
            // A screen without OK keeps its texts, but nothing here then follows its close, so
            // onClose does not run.
            if (ok == nullptr) return;
            if (setButton)
                if (auto* caption = ok->GetComponentInChildren<ui::RichText>(true)) caption->SetText(button);
            ok->OnClickAsObservable()
                .Take(1)
                .Subscribe([confirm, held, onClose](rx::Unit) {
                    Dravo::Di::DiExtends::GetManager<Dravo::Audio::Sound>(nullptr).SePlayer().Play(
                        Sound::SourceType::SeEnum::Ok, 0.0f);
                    // The close is watched only from the click on; a screen that closes without OK
                    // does not run onClose.
                    confirm->CloseSubject()
                        .AsObservable()
                        .Take(1)
                        .Subscribe([held, onClose](rx::Unit) {
                            if (auto* open = held.Get()) (void)open->CloseAsObservable().Subscribe();
                            // Runs even when the window had already gone.
                            if (onClose) onClose();
                        })
                        .AddTo(confirm->Disposables());
                })
                .AddTo(confirm->Disposables());
        })
        .AddTo(window);
}

}  // namespace

void Dialog::Show(const ConfirmMessage& message, std::function<void()> onClose) {
    // The caption's address is enough, as Open copies the string before it returns.
    Open(ConfirmScreenPath, message.Title, message.Message, &message.ButtonText, std::move(onClose));
}

void Dialog::Show(const NoticeMessage& message, std::function<void()> onClose) {
    Open(NoticeScreenPath, message.Title, message.Message, nullptr, std::move(onClose));
}

}  // namespace Tutorial::Step2_Main_functions::Ui
