/*
 * Builds the five-state machine on waking and drives it from two sources: the ends of the Start
 * and Gaming sequences, and scene navigation. Each change goes through one private method, which
 * does nothing while the machine does not exist.
 */
#include "devtools/samples/main/GameSequence.h"

#include <algorithm>

#include "framework/core/scene/SceneFlow.h"
#include "game/kit/scenes/SceneInfo.h"

namespace Tutorial::Step2_Main_functions::GameSequence {

void GameSequence::Awake() {
    tfsm_ = std::make_unique<Dravo::Procedure::Tfsm>("GameSequence");
    tfsm_->AddState(GameEnum::Start, start_);
    tfsm_->AddState(GameEnum::Gaming, gaming_);
    tfsm_->AddState(GameEnum::Restart, restart_);
    tfsm_->AddState(GameEnum::GameOver, gameOver_);
    tfsm_->AddState(GameEnum::Result, result_);

    // The exception pointer is ignored, so Gaming follows Start whatever it holds.
    StartState().Finaly().AsObservable().Subscribe([this](const std::exception_ptr&) { Change(GameEnum::Gaming); })
        .AddTo(*this);
    GamingState().Complete().AsObservable().Subscribe([this](const lang::Object&) { Change(GameEnum::Result); })
        .AddTo(*this);

    Dravo::Procedure::Scene::SceneFlow::SubscribeNavigated(*this, [this](const auto& argument) {
        const auto& stages = SceneInfo::StageNames();
        const auto after = argument ? argument->AfterScene() : nullptr;
        const std::string path = after && after->Name() ? *after->Name() : std::string();
        // Unlocking comes before the change below: a machine locked by Result would otherwise
        // refuse Start.
        if (std::find(stages.begin(), stages.end(), path) != stages.end()) tfsm_->CanChangeState = true;
        Change(GameEnum::Start);
    });
}

void GameSequence::OnDestroy() {
    if (tfsm_) tfsm_->Dispose();
}

void GameSequence::Change(GameEnum state) {
    if (tfsm_) tfsm_->ChangeState(state, lang::Object(), [](const lang::Object& start) { return start; });
}

}  // namespace Tutorial::Step2_Main_functions::GameSequence
