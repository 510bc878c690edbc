/*
 * Turns button presses and the game-over answer into pause state and battle events. Show, Continue
 * and Exit switch the blur, the panel and IsPauseProperty together, so observers of the property
 * hear of the change. The dialog reports to the same kind of event hub as Exit, publishing either
 * a retry or an exit.
 */
#include "game/minigames/puzzle/ui/GamePausePanel.h"

#include "framework/presentation/dialog/Dialog.h"
#include "game/kit/text/TextLabelExtends.h"
#include "game/minigames/puzzle/sequence/PuzzleEvent.h"
#include "platform/engine/Time.h"
#include "platform/engine/objects/GameObject.h"

namespace Puzzle::Scripts::Ui {

void GamePausePanel::Start() {
    if (auto* button = _btnContinue.Get())
        button->OnClickAsObservable().Subscribe([this](const rx::Unit&) { Continue(); }).AddTo(*this);
    if (auto* button = _btnExit.Get())
        button->OnClickAsObservable().Subscribe([this](const rx::Unit&) { Exit(); }).AddTo(*this);
}

void GamePausePanel::Show() {
    if (auto* blur = _cameraBlur.Get()) blur->SetOn(true);
    gameObject().SetActive(true);
    // The forced notification reaches observers even when the value is already true, so a second
    // Show is announced again.
    IsPauseProperty.SetValueAndForceNotify(true);
}

void GamePausePanel::Continue() {
    engine::Time::SetTimeScale(1);
    if (auto* blur = _cameraBlur.Get()) blur->SetOn(false);
    gameObject().SetActive(false);
    IsPauseProperty.SetValueAndForceNotify(false);
}

void GamePausePanel::Exit() {
    engine::Time::SetTimeScale(1);
    if (auto* blur = _cameraBlur.Get()) blur->SetOn(false);
    gameObject().SetActive(false);
    // Published before the pause flag drops, so a handler that runs within Publish still reads
    // IsPauseProperty as true.
    if (auto* events = PuzzleEvent.Get()) events->ExitEvent.Publish(rx::Unit{}, true);
    IsPauseProperty.SetValueAndForceNotify(false);
}

void ResultUi::Start() {
    auto* events = _puzzleEvent.Get();
    if (events == nullptr) return;
    events->GameClearEvent.ReceiveAsObservable().Subscribe([](const auto&) {}).AddTo(*this);
    events->GameOverEvent.ReceiveAsObservable().Subscribe([this](const auto&) { OpenGameOverDialog(); }).AddTo(*this);
}

void ResultUi::OpenGameOverDialog() {
    using Selvora::Scripts::Settings::TextLabelExtends;
    auto dialog = Common::Ui::Dialog::Dialog::YesNo();
    dialog->Title.SetValue(TextLabelExtends::ReturnTextKey("GameOver"));
    dialog->Message.SetValue(TextLabelExtends::ReturnTextKey("RetryMessge"));
    dialog->NoButtonText.SetValue(TextLabelExtends::ReturnTextKey("No"));
    dialog->OkButtonText.SetValue(TextLabelExtends::ReturnTextKey("Yes"));
    // The handle is copied so that the detached answer handler holds no pointer to this component,
    // which may be gone when the player answers.
    engine::Handle<Scripts::PuzzleEvent> events = _puzzleEvent;
    dialog->OpenAsObservable().Subscribe([](const auto&) {}).Detach();
    // The answer outlives this component only as far as the event hub does.
    dialog->Result.AsObservable()
        .Subscribe([events](const Dravo::URP::DIalog::YesNoEnum& answer) {
            auto* hub = events.Get();
            if (hub == nullptr) return;
            // Only Yes retries; whatever else the dialog yields counts as leaving.
            if (answer == Dravo::URP::DIalog::YesNoEnum::Yes)
                hub->RetryEvent.Publish(rx::Unit{}, true);
            else
                hub->ExitEvent.Publish(rx::Unit{}, true);
        })
        .Detach();
}

}  // namespace Puzzle::Scripts::Ui
