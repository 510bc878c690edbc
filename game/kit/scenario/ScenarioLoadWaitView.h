#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/objects/Handle.h"
#include "platform/scenario/PlayEngine.h"
#include "platform/scenario/ui/View.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"

namespace Selvora::Scripts::Scenario {

class ScenarioEngineStarter;

// The engine's loading screen: waits for the boot loading, then shows the engine's downloads as a
// bar and a count, and finishes one second after the last has ended. Its counting runs while the
// view is open; closing it stops the run.
class ScenarioLoadWaitView : public scenario::View {
public:
    enum class State { Start = 0, Downloding = 1, DownlodFinished = 2 };
    enum class Type { Default = 0, Boot = 1, ChapterDownload = 2 };

    engine::Handle<scenario::PlayEngine> engine;
    engine::Handle<ScenarioEngineStarter> starter;
    bool isAutoCacheFileLoad = false;
    engine::Handle<ui::Image> loadingBar;
    engine::Handle<ui::RichText> textMain;
    engine::Handle<ui::RichText> textCount;
    std::int64_t DownloadSize = 0;
    bool AreadyTryReadCache = false;

    scenario::PlayEngine* Engine();
    ScenarioEngineStarter* Starter();

    // With no listener of the content's, the system UI's open-dialog operation becomes the one.
    scenario::OpenDialogEvent& OnOpenDialog();
    void SetOnOpenDialog(scenario::OpenDialogEvent event) { onOpenDialog_ = std::move(event); }

    State CurrentState() const { return state_; }
    void SetCurrentState(State state) { state_ = state; }
    Type DownloadType() const { return type_; }
    void SetDownloadType(Type type) { type_ = type; }

    task::Task<void> OpenOnBoot();
    void OpenOnChapter();
    void OnTapSkip() { Close(); }
    void ChangeState(State state);
    void StartLoadEngine() { ChangeState(State::Downloding); }
    void OnFailedLoadEngine();
    static bool IsMobileOffLine();

protected:
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;
    void OnFinished();
    task::Task<void> CoUpdateLoading(task::CancellationToken token);

private:
    void StopRoutine();
    void SetTexts(const std::string& main, const std::string& count);

    scenario::OpenDialogEvent onOpenDialog_;
    State state_ = State::Start;
    Type type_ = Type::Default;
    std::unique_ptr<task::CancellationTokenSource> routine_;
    task::CancellationTokenSource life_;
};

}  // namespace Selvora::Scripts::Scenario
