/*
 * Holds back the first scene move until the scenario engine is loaded and its resources are
 * present. Hook registers a step that runs before the scene loading sequence: a connection check,
 * the engine load, a query of the download size and, if the player agrees, the download.
 * Completion ends the registration and lets the move go on. A refusal or an error leads to a
 * dialog and then to the end of the game, while a cancellation just leaves the move waiting. The
 * later steps work through handles, since the hook, the manager or a dialog may be gone when they
 * run.
 */
#include "game/shell/start/ScenarioResourceStartHook.h"

#include <memory>
#include <utility>

#include "framework/core/container/DiExtends.h"
#include "framework/core/extends/ObjectExtends.h"
#include "framework/core/scene/SceneFlow.h"
#include "framework/presentation/dialog/Dialog.h"
#include "game/kit/scenario/ScenarioEngineStarter.h"
#include "game/kit/scenario/ScenarioManager.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/log/Debug.h"
#include "platform/lang/Exceptions.h"
#include "platform/rx/observables/Create.h"
#include "platform/rx/observables/Defer.h"
#include "platform/rx/observables/Never.h"
#include "platform/rx/observables/Return.h"
#include "platform/rx/observables/Throw.h"
#include "platform/rx/operators/AsUnitObservable.h"
#include "platform/rx/operators/Catch.h"
#include "platform/rx/operators/ContinueWith.h"
#include "platform/rx/operators/Do.h"
#include "platform/rx/operators/Finally.h"
#include "platform/rx/operators/SelectMany.h"
#include "platform/rx/operators/Take.h"
#include "platform/task/ToObservable.h"

namespace Selvora::Scripts::ResourceLoad {

namespace {

using Common::Ui::Dialog::Dialog;
using Dravo::Procedure::Scene::INavigationService;
using Dravo::URP::DIalog::IConfirm;
using Dravo::URP::DIalog::IProgress;
using Dravo::URP::DIalog::IYesNo;
using Dravo::URP::DIalog::YesNoEnum;
using HookSelf = engine::Handle<ScenarioResourceStartHook>;

// An exception_ptr can only be examined by rethrowing it. A null pointer, or a thrown object that
// is not a std::exception, falls through to the fixed text.
std::string MessageOf(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "unknown error";
}

// A null pointer and every other exception type count as real failures, not as a cancellation.
bool IsCancellation(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const lang::OperationCanceledException&) {
        return true;
    } catch (...) {
    }
    return false;
}

// Turns a vanished object into an exception, which inside the chain arrives as an ordinary error
// at its Catch. It is used for the hook and the scenario manager as well as for dialogs, so the
// message can mean any of them. The reference is for immediate use; a later callback has to ask
// the handle again.
template <class T>
T& Opened(const engine::Handle<T>& screen) {
    T* opened = screen.Get();
    if (opened == nullptr) throw lang::NullReferenceException("ScenarioResourceStartHook: the dialog is gone");
    return *opened;
}

}  // namespace

// The size query and the download both use this list, so the size the player agrees to belongs to
// the same labels that are then loaded.
const std::vector<std::string> ScenarioResourceStartHook::ResourceLabelList{"ScenarioContents"};

void ScenarioResourceStartHook::Hook(lang::Object present, Dravo::Di::BaseManager& manager) {
    (void)present;
    _preloader.WaitForProgressTick = 0.01f;
    // Under any other manager the hook logs an error and registers nothing, so scene moves are not
    // held back at all.
    auto* scenarioManager = dynamic_cast<Scenario::ScenarioManager*>(&manager);
    if (scenarioManager == nullptr) {
        engine::Debug::LogError("ScenarioResourceStartHook: the hook belongs in the scenario manager's template");
        return;
    }
    const HookSelf self(this);
    const engine::Handle<Scenario::ScenarioManager> owner(scenarioManager);
    // The first move only. The registration ends with the process, but a move asked for while
    // the first one's end is still being told (the boot scene's own, say) comes before that.
    auto started = std::make_shared<bool>(false);
    // The registration is kept in a member because two places end it: the Finally below and the
    // quit path.
    _disposable = Dravo::Di::DiExtends::GetManager<Dravo::Procedure::Scene::SceneFlow>(*this)
                      .NavigationService()
                      .SceneLoadingSequence()
                      .Before()
                      .Recieve([self, owner, started](const INavigationService::Argument&) -> rx::Observable<rx::Unit> {
                          auto* hook = self.Get();
                          auto* scenario = owner.Get();
                          // An immediate unit lets the move pass without waiting. The flag is
                          // shared, so every copy of this handler sees the first run, and it is
                          // set before the process begins, so a move arriving while it runs does
                          // not start a second one.
                          if (*started || hook == nullptr || scenario == nullptr) return rx::Return(rx::Unit{});
                          *started = true;
                          // Finally runs after success as well as after an error, so the
                          // registration does not outlive the process in either case.
                          return hook->InitializeProcessAsObservable(*scenario).Finally([self] {
                              if (auto* running = self.Get()) running->_disposable.Dispose();
                          });
                      });
}

// Each SelectMany begins its step only when the one before has delivered its unit, so the engine
// is loaded before the download size is asked for. The Catch stands at the end and thereby covers
// the connection check, the engine load and the download alike.
rx::Observable<rx::Unit> ScenarioResourceStartHook::InitializeProcessAsObservable(Scenario::ScenarioManager& manager) {
    const HookSelf self(this);
    const engine::Handle<Scenario::ScenarioManager> owner(&manager);
    return _preloader.NetworkConnectionCheckAsObservable()
        .SelectMany([self, owner](const rx::Unit&) {
            auto* manager = owner.Get();
            if (self.Get() == nullptr || manager == nullptr)
                return rx::Throw<rx::Unit>(lang::NullReferenceException("ScenarioResourceStartHook: the scenario manager is gone"));
            return Opened(self).InitializeScenarioAsObservable(*manager);
        })
        .SelectMany([self](const rx::Unit&) { return Opened(self).ShowDownloadDialogObservable(); })
        .Catch([self](std::exception_ptr error) -> rx::Observable<rx::Unit> {
            // The client is stopping (a frame limit, the engine shut down): nothing failed, and
            // there is no screen left to tell.
            if (IsCancellation(error)) {
                engine::Debug::Log("ScenarioResourceStartHook: the start-up was cancelled");
                // Never neither completes nor fails, so the move stays held; returning a unit here
                // would let it go on without the resources.
                return rx::Never<rx::Unit>();
            }
            engine::Debug::LogError("エラー:" + MessageOf(error));
            return Opened(self).ErrorQuitAsObservable(error);
        });
}

rx::Observable<rx::Unit> ScenarioResourceStartHook::InitializeScenarioAsObservable(Scenario::ScenarioManager& manager) {
    const engine::Handle<Scenario::ScenarioManager> owner(&manager);
    // Defer puts the lookups off until someone subscribes, and a missing component or starter then
    // becomes an error of the stream, which the Catch in the caller handles.
    return rx::Defer([owner]() -> rx::Observable<rx::Unit> {
        auto* component = Opened(owner).GetScenarioEngine().GetScenarioComponent();
        if (component == nullptr)
            throw lang::NullReferenceException("ScenarioResourceStartHook: the scenario engine has no component");
        auto* starter = component->Extensions.ScenarioEngineStarter();
        if (starter == nullptr) throw lang::NullReferenceException("ScenarioResourceStartHook: no engine starter");
        return task::ToObservable(starter->LoadEngineAsync());
    });
}

rx::Observable<rx::Unit> ScenarioResourceStartHook::ShowDownloadDialogObservable() {
    const HookSelf self(this);
    return _preloader.DownloadSizeAsObservable(ResourceLabelList)
        .SelectMany([self](const Dravo::AssetCatalogSystem::AssetPackPreloader::DownloadSize& size) {
            // When the second value is set, neither the question nor the download takes place and
            // the process completes at once.
            if (size.second) return rx::Return(rx::Unit{});
            auto frame = Dialog::YesNo();
            frame->Message.SetValue("更新のため" + Dravo::Utilities::Extends::ObjectExtends::ToReadableSize(size.first, 0, 1024) +
                                    "のダウンロードが必要です。開始してよろしいですか？");
            frame->OkButtonText.SetValue(std::string("OK"));
            frame->NoButtonText.SetValue(std::string("NO"));
            return frame->OpenAsObservable()
                .SelectMany([](const engine::Handle<IYesNo>& screen) {
                    // Only the first click counts, so a double tap cannot start two downloads.
                    return Opened(screen).ClickSubject().AsObservable().Take(1);
                })
                .SelectMany([self](const YesNoEnum& answer) {
                    // Only an explicit No ends the game; any other answer starts the download.
                    if (answer == YesNoEnum::No)
                        return Opened(self).QuitAfterConfirmAsObservable("更新をせずにゲームを終了します。");
                    return Opened(self).DownloadAsObservable();
                });
        });
}

rx::Observable<rx::Unit> ScenarioResourceStartHook::DownloadAsObservable() {
    const HookSelf self(this);
    auto frame = Dialog::Progress();
    return frame->OpenAsObservable().SelectMany([self](const engine::Handle<IProgress>& screen) {
        // This reference serves only the two texts set right here. The callbacks below capture the
        // handle instead, because the dialog may be gone while the download is still running.
        IProgress& progress = Opened(screen);
        if (auto* title = progress.Title()) title->SetText("Update");
        if (auto* body = progress.Body()) body->SetText("now downloading...");
        // Run on error as well as on completion, so the progress dialog does not stay open beneath
        // the error message. A dialog already gone is skipped.
        auto close = [screen] {
            if (auto* opened = screen.Get()) opened->CloseAsObservable().Subscribe([](const rx::Unit&) {}).Detach();
        };
        // The load can report many times, but the start-up needs a single unit. The reports
        // therefore only move the bar, and ContinueWith passes on one unit after the load has
        // completed.
        return Opened(self)
            ._preloader.LoadAssetPackAsObservable(ResourceLabelList)
            .Do([screen](const Dravo::AssetCatalogSystem::AssetPackPreloader::Progress& report) {
                if (auto* opened = screen.Get()) opened->Amount().SetValue(report->Progress());
            })
            .DoOnError([close](std::exception_ptr) { close(); })
            .DoOnCompleted(close)
            .AsUnitObservable()
            .ContinueWith(rx::Return(rx::Unit{}));
    });
}

// The error's own text follows the number sign: an exception saying "timeout" gives a message
// ending in "#timeout".
rx::Observable<rx::Unit> ScenarioResourceStartHook::ErrorQuitAsObservable(std::exception_ptr exception) {
    return QuitAfterConfirmAsObservable("更新中にエラーが発生しました。ゲームを終了します #" + MessageOf(exception));
}

rx::Observable<rx::Unit> ScenarioResourceStartHook::QuitAfterConfirmAsObservable(std::string message) {
    const HookSelf self(this);
    // The observer goes unnamed because nothing is ever sent to it: callers get a stream that
    // stays silent until the game ends.
    return rx::Create<rx::Unit>([self, message](rx::Observer<rx::Unit>) {
        auto quit = [self] {
            // This path never completes, so it ends the registration itself instead of relying on
            // the Finally in Hook. The exit code is the same for a refused update and for an
            // error.
            if (auto* hook = self.Get()) hook->_disposable.Dispose();
            engine::Application::Current().Quit(FailureExitCode);
        };
        auto* hook = self.Get();
        // Without the hook there is no owner for the dialog's subscription, so the game ends at
        // once and the message is not shown.
        if (hook == nullptr) {
            quit();
            return rx::Disposable::Empty();
        }
        auto frame = Dialog::Confirm();
        frame->Message.SetValue(message);
        frame->ButtonText.SetValue(std::string("OK"));
        // The first close is enough to quit. The subscription is tied to the hook and not to the
        // returned disposable, which is empty, so unsubscribing from the stream does not stop the
        // quit.
        frame->OpenAsObservable()
            .SelectMany([](const engine::Handle<IConfirm>& screen) { return Opened(screen).CloseSubject().AsObservable().Take(1); })
            .Subscribe([quit](const rx::Unit&) { quit(); },
                       // Without its dialog the game still ends.
                       [quit](std::exception_ptr) { quit(); })
            .AddTo(*hook);
        // The game has ended: the process never completes, so the start-up move stands still.
        return rx::Disposable::Empty();
    });
}

}  // namespace Selvora::Scripts::ResourceLoad
