/*
 * Builds the two state machines of a battle and links the end of some states to the start of the
 * next. Each Awake creates the states, registers them under their enum keys and then subscribes
 * the automatic moves and the error log. Every move goes through Change, which does nothing until
 * Awake has made the machine. A state made with true refuses changes once entered, so the methods
 * that must get out of one set CanChangeState first.
 */
#include "game/minigames/puzzle/sequence/GameSequence.h"

#include "framework/core/container/DiExtends.h"
#include "framework/core/scene/SceneFlow.h"
#include "platform/engine/log/Debug.h"
#include "platform/rx/observables/Create.h"

namespace Puzzle::Scripts {

namespace {

using Dravo::Procedure::Tfsm;
using State = Tfsm::State;

// Hands a state's start value on unchanged. Change passes an empty object, so each state here
// starts with no data.
lang::Object Same(const lang::Object& start) { return start; }

// Every state's failure goes to the error log; the run still ends through its Finaly.
void LogErrors(engine::Component& owner, const std::shared_ptr<State>& state) {
    // The subscription is bound to the owner and ends with it.
    state->Sequence()
        .OnError()
        .AsObservable()
        .Subscribe([](std::exception_ptr error) { engine::Debug::LogException(error); })
        .AddTo(owner);
}

}  // namespace

void GameSequence::Awake() {
    _tfsm = std::make_unique<Tfsm>("GameSequence");
    // Start, Gaming and Stop are made with false and can be left freely; the other four hold until
    // the refusal is lifted.
    _startState = std::make_shared<State>(false);
    _gamingState = std::make_shared<State>(false);
    _retryState = std::make_shared<State>(true);
    _gameOverState = std::make_shared<State>(true);
    _resultState = std::make_shared<State>(true);
    _stopState = std::make_shared<State>(false);
    _initializeState = std::make_shared<State>(true);
    _tfsm->AddState(GameEnum::Start, _startState);
    _tfsm->AddState(GameEnum::Gaming, _gamingState);
    _tfsm->AddState(GameEnum::Retry, _retryState);
    _tfsm->AddState(GameEnum::GameOver, _gameOverState);
    _tfsm->AddState(GameEnum::Result, _resultState);
    _tfsm->AddState(GameEnum::Stop, _stopState);
    _tfsm->AddState(GameEnum::Initialize, _initializeState);

    // Finaly also ends a failed run, so an error in the start work is logged and play still
    // begins. Gaming and Retry move on by Complete instead.
    StartState().Finaly().AsObservable().Subscribe([this](std::exception_ptr) { Change(GameEnum::Gaming); }).AddTo(*this);
    GamingState().Complete().AsObservable().Subscribe([this](const lang::Object&) { Change(GameEnum::Result); }).AddTo(*this);
    RetryState().Complete().AsObservable().Subscribe([this](const lang::Object&) { Change(GameEnum::Gaming); }).AddTo(*this);
    for (const auto& state :
         {_startState, _gamingState, _retryState, _gameOverState, _resultState, _stopState, _initializeState})
        LogErrors(*this, state);

    // Each scene initialisation enters Initialize, which then refuses every change until GameStart.
    using Dravo::Procedure::Scene::SceneFlow;
    // This comes after the states are registered, since the receiver enters Initialize.
    Dravo::Di::DiExtends::GetManager<SceneFlow>(*this)
        .NavigationService()
        .InitializeSequence()
        .Do()
        .Recieve([this](const auto&) -> rx::Observable<rx::Unit> {
            // The lift lets a repeated initialisation get out of a state that refuses changes,
            // such as Result. The refusal is set again right after the move.
            _tfsm->CanChangeState = true;
            Change(GameEnum::Initialize);
            _tfsm->CanChangeState = false;
            // The receiver has to return a stream. This one completes at once with no value, so it
            // adds no waiting.
            return rx::Create<rx::Unit>([](rx::Observer<rx::Unit> observer) {
                observer.OnCompleted();
                return rx::Disposable::Empty();
            });
        })
        .AddTo(*this);
}

void GameSequence::OnDestroy() {
    if (_tfsm) _tfsm->Dispose();
}

void GameSequence::Change(GameEnum state) {
    if (_tfsm) _tfsm->ChangeState(state, lang::Object(), Same);
}

void GameSequence::GameStart() {
    if (!_tfsm) return;
    // Initialize refuses changes, so without this line Start would not be entered.
    _tfsm->CanChangeState = true;
    Change(GameEnum::Start);
}

void GameSequence::GameOver() {
    if (!_tfsm) return;
    // The lift is unconditional, so no earlier state's refusal holds the game over back.
    _tfsm->CanChangeState = true;
    Change(GameEnum::GameOver);
}

void GameSequence::Retry() {
    if (!_tfsm) return;
    _tfsm->CanChangeState = true;
    Change(GameEnum::Retry);
    // Retry hands over to Gaming inside its own change and then refuses changes as it was made to;
    // the battle that goes on must still be able to end, so Gaming takes changes again.
    if (IsCurrentState(GameEnum::Gaming)) _tfsm->CanChangeState = true;
}

// Entry leads to Walk, and Walk and NextEnemy lead to Play, each by Finaly, so a failed step does
// not stall the battle. Play and Stop have no automatic move; they are left by a call.
void PuzzleSequence::Awake() {
    _tfsm = std::make_unique<Tfsm>("PuzzleSequence");
    _stopState = std::make_shared<State>(true);
    _entryState = std::make_shared<State>(false);
    _walkState = std::make_shared<State>(false);
    _playState = std::make_shared<State>(false);
    _nextEnemyState = std::make_shared<State>(false);
    _tfsm->AddState(GameEnum::Stop, _stopState);
    _tfsm->AddState(GameEnum::Entry, _entryState);
    _tfsm->AddState(GameEnum::Walk, _walkState);
    _tfsm->AddState(GameEnum::Play, _playState);
    _tfsm->AddState(GameEnum::NextEnemy, _nextEnemyState);
    EntryState().Finaly().AsObservable().Subscribe([this](std::exception_ptr) { Change(GameEnum::Walk); }).AddTo(*this);
    WalkState().Finaly().AsObservable().Subscribe([this](std::exception_ptr) { Change(GameEnum::Play); }).AddTo(*this);
    NextEnemyState().Finaly().AsObservable().Subscribe([this](std::exception_ptr) { Change(GameEnum::Play); }).AddTo(*this);
    for (const auto& state : {_stopState, _entryState, _walkState, _playState, _nextEnemyState}) LogErrors(*this, state);
}

void PuzzleSequence::OnDestroy() {
    if (_tfsm) _tfsm->Dispose();
}

void PuzzleSequence::Change(GameEnum state) {
    if (_tfsm) _tfsm->ChangeState(state, lang::Object(), Same);
}

void PuzzleSequence::GameOver() {
    if (!_tfsm) return;
    _tfsm->CanChangeState = true;
    Change(GameEnum::Stop);
}

void PuzzleSequence::Retry() {
    if (!_tfsm) return;
    // Stop refuses changes, so the lift must come first. The battle resumes in Play, without
    // running Entry or Walk again.
    _tfsm->CanChangeState = true;
    Change(GameEnum::Play);
}

}  // namespace Puzzle::Scripts
