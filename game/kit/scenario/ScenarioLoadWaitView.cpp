/*
 * Shows loading progress of the scenario engine and closes or stays open when it is done. The open
 * methods set type_ and call Open; OnOpen then chooses between starting the engine load and
 * following one already running. ChangeState is the one place that acts on a state, and for a
 * download it starts CoUpdateLoading, which updates count and bar until the engine has nothing
 * left and then moves to the finished state. routine_ cancels that loop alone, while life_ covers
 * waits that last as long as the view.
 */
#include "game/kit/scenario/ScenarioLoadWaitView.h"

#include <algorithm>

#include "framework/core/extends/ObjectExtends.h"
#include "game/kit/scenario/ScenarioEngineStarter.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/scenario/LanguageManager.h"
#include "platform/task/Delay.h"

namespace Selvora::Scripts::Scenario {

using Language = scenario::LanguageManager;

scenario::PlayEngine* ScenarioLoadWaitView::Engine() {
    if (engine.Get() == nullptr) engine = engine::FindObjectOfType<scenario::PlayEngine>();
    return engine.Get();
}

ScenarioEngineStarter* ScenarioLoadWaitView::Starter() {
    if (starter.Get() == nullptr) starter = engine::FindObjectOfType<ScenarioEngineStarter>();
    return starter.Get();
}

scenario::OpenDialogEvent& ScenarioLoadWaitView::OnOpenDialog() {
    // The default listener is added only when there is none, so a listener added beforehand takes
    // its place. If no system UI exists yet, nothing is added and the next call tries again.
    if (onOpenDialog_.ListenerCount() == 0) {
        if (auto* systemUi = engine::FindObjectOfType<scenario::SystemUi>()) {
            onOpenDialog_.RemoveAllListeners();
            onOpenDialog_.AddListener([ui = engine::Handle<scenario::SystemUi>(systemUi)](
                                          const std::string& message, const std::vector<scenario::DialogButton>& buttons) {
                // Held through a handle, because the system UI may be destroyed before the event
                // fires.
                if (scenario::SystemUi* target = ui.Get()) target->OpenDialog(message, buttons);
            });
        }
    }
    return onOpenDialog_;
}

// Completes once the view has left the closed state, not when loading has finished.
task::Task<void> ScenarioLoadWaitView::OpenOnBoot() {
    const task::CancellationToken token = life_.Token();
    // Set before Open, because the end of loading reads the type to decide whether to close.
    type_ = Type::Boot;
    Open();
    while (Status() == ViewStatus::Closed) co_await task::Yield(token);
}

void ScenarioLoadWaitView::OpenOnChapter() {
    type_ = Type::ChapterDownload;
    Open();
}

void ScenarioLoadWaitView::OnOpen() {
    ScenarioEngineStarter* boot = Starter();
    // A starter that has begun requesting chapters must not be started again, so the view goes
    // straight to showing progress.
    ChangeState(boot != nullptr && boot->IsLoadStart ? State::Downloding : State::Start);
}

void ScenarioLoadWaitView::OnClose() {
    // Back to the default, so a later plain Open does not inherit the closing behaviour of a boot
    // or chapter download.
    type_ = Type::Default;
    StopRoutine();
}

void ScenarioLoadWaitView::OnDestroy() {
    StopRoutine();
    life_.Cancel();
}

void ScenarioLoadWaitView::StopRoutine() {
    // Moved out first, so routine_ is already empty when Cancel runs and a nested call finds
    // nothing to cancel.
    if (auto routine = std::move(routine_)) routine->Cancel();
}

void ScenarioLoadWaitView::OnFailedLoadEngine() { engine::Debug::LogError("ロードエラー　要修正"); }

bool ScenarioLoadWaitView::IsMobileOffLine() {
    return engine::Application::Current().internetReachability() == engine::InternetReachability::NotReachable;
}

void ScenarioLoadWaitView::SetTexts(const std::string& main, const std::string& count) {
    if (ui::RichText* text = textMain.Get()) text->SetText(main);
    if (ui::RichText* text = textCount.Get()) text->SetText(count);
}

void ScenarioLoadWaitView::ChangeState(State state) {
    state_ = state;
    switch (state) {
        case State::DownlodFinished: OnFinished(); break;
        case State::Downloding:
            // Ends an earlier loop first; otherwise two of them would write to the same bar and
            // text.
            StopRoutine();
            routine_ = std::make_unique<task::CancellationTokenSource>();
            CoUpdateLoading(routine_->Token()).Forget();
            break;
        case State::Start:
            SetTexts("", "");
            StartLoadEngine();
            break;
    }
}

void ScenarioLoadWaitView::OnFinished() {
    // A view opened without a type stays open with the finished message; the boot and chapter
    // types close by themselves.
    if (type_ == Type::Default) {
        SetTexts(Language::Current().LocalizeSystemText(Language::SystemText::DownloadFinished), "");
    } else {
        Close();
    }
}

task::Task<void> ScenarioLoadWaitView::CoUpdateLoading(task::CancellationToken token) {
    engine::Debug::Log("<color=red>DLサイズ:" + Dravo::Utilities::Extends::ObjectExtends::ToReadableSize(DownloadSize) +
                       "   キャッシュ済:" + (AreadyTryReadCache ? "True" : "False") + "</color>");
    std::int32_t max = 0;
    if (ui::Image* bar = loadingBar.Get()) bar->SetFillAmount(0);
    SetTexts(Language::Current().LocalizeSystemText(Language::SystemText::Downloading),
             Language::Current().FormatDownloadCount(0, 1));
    // First phase: the engine is still booting, so there is no download count to show yet.
    while (Engine() != nullptr && Engine()->IsWaitBootLoading()) {
        if (ScenarioEngineStarter* boot = Starter(); boot != nullptr && boot->IsLoadErrorOnAwake) {
            // Cleared once seen, so one failure is reported once and not on each pass of the loop.
            boot->IsLoadErrorOnAwake = false;
            OnFailedLoadEngine();
        }
        co_await task::Yield(token);
    }
    co_await task::Yield(token);
    while (true) {
        scenario::PlayEngine* running = Engine();
        // A missing engine counts as finished, so the view does not wait for ever after the engine
        // is destroyed.
        if (running == nullptr || running->GetDataManager().IsDownloadEndAll()) {
            co_await task::Delay(1.0, token);
            ChangeState(State::DownlodFinished);
            co_return;
        }
        co_await task::Yield(token);
        if ((running = Engine()) == nullptr) continue;
        const std::int32_t left = running->GetDataManager().CountDownloading();
        // The total is the highest number left seen so far, since files can be added while others
        // load. With 4, then 6, then 3 left, max is 4, 6, 6, and the last pass shows 3 of 6 with
        // the bar at 0.5.
        max = std::max(max, left);
        if (ui::RichText* text = textCount.Get()) text->SetText(Language::Current().FormatDownloadCount(max - left, max));
        // Guards the division: max stays 0 until a pass finds something still downloading.
        if (max > 0) {
            const float fill = static_cast<float>(max - left) / static_cast<float>(max);
            if (ui::Image* bar = loadingBar.Get()) bar->SetFillAmount(fill);
            engine::Debug::Log(std::to_string(fill));
        }
    }
}

}  // namespace Selvora::Scripts::Scenario
