/*
 * Shows the dialogs for maintenance and for refused answers, and logs the failures that the answer
 * pipeline ends quietly. Both dialogs follow one path: the frame's texts are set first, then Open
 * subscribes to its opening and hands the screen to a function that wires up the OK button. Those
 * subscriptions are added to the screen's own disposables, so the caller has nothing to hold on
 * to.
 */
#include "game/server/pipeline/AnswerDialogs.h"

#include <utility>

#include "framework/core/container/DiExtends.h"
#include "framework/core/reflection/TypeName.h"
#include "framework/presentation/dialog/Dialog.h"
#include "framework/presentation/sound/Sound.h"
#include "framework/presentation/sound/SourceType.h"
#include "game/data/facade/NuvelaData.h"
#include "game/server/exceptions/PostFailureException.h"
#include "game/server/exceptions/ResponseStateErrorException.h"
#include "platform/engine/Engine.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/log/Debug.h"

namespace Selvora::VxModule::Network::Pipeline {

namespace {

using Common::Ui::Dialog::Dialog;
using Dravo::URP::DIalog::IConfirm;

// A std::exception from looking up or playing the sound is logged and dropped, so a click handler
// still reaches its next step; for the maintenance dialog that step is quitting the application.
void PlayOk() {
    try {
        Dravo::Di::DiExtends::GetManager<Dravo::Audio::Sound>(0).SePlayer().Play(
            Dravo::Audio::SourceType::SeEnum::Ok, 0);
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
    }
}

// Runs `bind` on the opened screen; a failed opening has been logged by the frame.
template <class Frame, class Bind>
void Open(const std::shared_ptr<Frame>& frame, Bind bind) {
    frame->OpenAsObservable()
        .Subscribe(
            [bind](const engine::Handle<IConfirm>& screen) {
                // The handle may lead to no screen, in which case bind is skipped and nothing is
                // wired up.
                if (auto* opened = screen.Get()) bind(*opened);
            },
            [](std::exception_ptr) {})
        .Detach();
}

}  // namespace

void AnswerDialogs::ShowMaintenance(const std::optional<std::string>& message) {
    auto frame = Dialog::Maintenance();
    frame->Title.SetValue(std::string());
    frame->Message.SetValue(message.value_or(""));
    frame->ButtonText.SetValue(Scripts::Utility::NuvelaData::LocalizeText("ApplicationQuit"));
    Open(frame, [](IConfirm& screen) {
        if (auto* ok = screen.OkButton()) {
            ok->OnClickAsObservable()
                .Subscribe([](const rx::Unit&) {
                    PlayOk();
                    engine::Engine::Current().App().Quit();
                })
                .AddTo(screen.Disposables());
        }
    });
}

void AnswerDialogs::ShowResultError(const std::optional<std::string>& message, std::function<void()> onClosed) {
    auto frame = Dialog::Confirm();
    frame->Title.SetValue(Scripts::Utility::NuvelaData::LocalizeText("ErrorTitle"));
    frame->Message.SetValue(message.value_or(""));
    frame->ButtonText.SetValue(Scripts::Utility::NuvelaData::LocalizeText("Ok"));
    Open(frame, [onClosed = std::move(onClosed)](IConfirm& screen) {
        if (auto* ok = screen.OkButton())
            ok->OnClickAsObservable().Subscribe([](const rx::Unit&) { PlayOk(); }).AddTo(screen.Disposables());
        // Without a callback there is nothing to run on closing, so the close subject gets no
        // subscriber.
        if (!onClosed) return;
        // The callback may outlive the caller's subscription; it lives as long as the dialog.
        screen.CloseSubject()
            .AsObservable()
            .Subscribe([onClosed](const rx::Unit&) {
                // A std::exception from the callback is logged here instead of travelling back
                // into the close subject that called it.
                try {
                    onClosed();
                } catch (const std::exception& e) {
                    engine::Debug::LogException(e);
                }
            })
            .AddTo(screen.Disposables());
    });
}

void AnswerDialogs::LogSwallowed(const std::exception_ptr& error) {
    try {
        // Rethrowing is how the type held by an exception_ptr is found out. Handlers are tried in
        // order, so the specific ones stand before std::exception. A null pointer throws nothing
        // and logs nothing.
        if (error) std::rethrow_exception(error);
    } catch (const ::VxModule::Network::Exceptions::PostFailureException& e) {
        engine::Debug::LogWarning(std::string("DoAipResponse: the call ended without an answer (transport: ") +
                                  e.what() + ")");
    } catch (const ::VxModule::Network::Exceptions::ResponseStateErrorException& e) {
        // ToString() is used because this exception's message is a fixed default text; code 503
        // with neither status nor message gives "code:503, status:, message:".
        engine::Debug::LogWarning("DoAipResponse: the call ended at maintenance (" + e.ToString() + ")");
    } catch (const std::exception& e) {
        engine::Debug::LogWarning("DoAipResponse: the call ended silently (" + Dravo::TypeName(typeid(e)) +
                                  ": " + e.what() + ")");
    } catch (...) {
        // Reached by thrown values that are not a std::exception, which have no message or type
        // name to read here.
        engine::Debug::LogWarning("DoAipResponse: the call ended silently (an unknown failure)");
    }
}

}  // namespace Selvora::VxModule::Network::Pipeline
