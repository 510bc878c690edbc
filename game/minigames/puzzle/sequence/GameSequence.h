/*
 * Declares the two state machines that steer a battle, one for its overall course and one for the
 * steps within play. Each is a component owning a Tfsm keyed by its own enum. Callers attach work
 * to the Sequence that a state accessor returns, then start moves with the named methods; finished
 * sequences set off the automatic ones. The accessors need Awake to have run, because they
 * dereference states it creates, while the moves and queries allow for a missing machine.
 */
#pragma once

#include <array>
#include <memory>

#include "framework/core/fsm/Tfsm.h"
#include "framework/core/reflection/EnumEntry.h"
#include "platform/engine/objects/Component.h"

namespace Puzzle::Scripts {

enum class GameSequenceEnum { Start = 0, Gaming = 1, Retry = 2, GameOver = 3, Result = 4, Stop = 5, Initialize = 6 };
// The unnamed parameter only selects the overload for this enum. A new enum value needs an entry
// here and a larger array length.
constexpr std::array<Dravo::EnumEntry<GameSequenceEnum>, 7> EnumEntries(GameSequenceEnum) {
    using E = GameSequenceEnum;
    return {{{E::Start, "Start"},
             {E::Gaming, "Gaming"},
             {E::Retry, "Retry"},
             {E::GameOver, "GameOver"},
             {E::Result, "Result"},
             {E::Stop, "Stop"},
             {E::Initialize, "Initialize"}}};
}

// Stop is 0 here but 5 in GameSequenceEnum, so the numbers must not be carried from one machine to
// the other.
enum class PuzzleSequenceEnum { Stop = 0, Entry = 1, Walk = 2, Play = 3, NextEnemy = 4 };
constexpr std::array<Dravo::EnumEntry<PuzzleSequenceEnum>, 5> EnumEntries(PuzzleSequenceEnum) {
    using E = PuzzleSequenceEnum;
    return {{{E::Stop, "Stop"}, {E::Entry, "Entry"}, {E::Walk, "Walk"}, {E::Play, "Play"}, {E::NextEnemy, "NextEnemy"}}};
}

// The game level of a battle:
//   (scene initialisation) Initialize -> GameStart: Start -> Gaming -> Result
//                                                 Gaming -> GameOver -> Retry -> Gaming
// Initialize, Retry, GameOver and Result refuse further changes once entered; GameStart, GameOver
// and Retry lift that refusal first. The machine owns no battle work: the controller registers it.
class GameSequence : public engine::Component {
public:
    using GameEnum = GameSequenceEnum;
    using Sequence = Dravo::Procedure::Sequence<lang::Object, lang::Object>;

    // Start is followed by Gaming on its own, so callers need no second call to begin play.
    void GameStart();
    void GameOver();
    // Ends up in Gaming once the Retry work completes. If that happens within the call, Gaming can
    // be left again on return.
    void Retry();
    // False before Awake, unlike the method of the same name in PuzzleSequence.
    bool IsGamingState() const { return IsCurrentState(GameEnum::Gaming); }
    bool IsCurrentState(GameEnum state) const { return _tfsm && _tfsm->IsCurrentState(state); }
    // False also when there is no machine, so it cannot tell a refusing state from one not yet set
    // up.
    bool CanChangeState() const { return _tfsm && _tfsm->CanChangeState; }

    // Work must be attached before the state is entered if it is to be part of that run.
    Sequence& StartState() { return _startState->Sequence(); }
    Sequence& GamingState() { return _gamingState->Sequence(); }
    Sequence& RetryState() { return _retryState->Sequence(); }
    Sequence& GameOverState() { return _gameOverState->Sequence(); }
    Sequence& ResultState() { return _resultState->Sequence(); }
    Sequence& InitializeState() { return _initializeState->Sequence(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Change(GameEnum state);

    // Null until Awake, like the states below, which the machine is also given under their keys.
    std::unique_ptr<Dravo::Procedure::Tfsm> _tfsm;
    std::shared_ptr<Dravo::Procedure::Tfsm::State> _stopState;
    std::shared_ptr<Dravo::Procedure::Tfsm::State> _startState;
    std::shared_ptr<Dravo::Procedure::Tfsm::State> _gamingState;
    std::shared_ptr<Dravo::Procedure::Tfsm::State> _retryState;
    std::shared_ptr<Dravo::Procedure::Tfsm::State> _gameOverState;
    std::shared_ptr<Dravo::Procedure::Tfsm::State> _resultState;
    std::shared_ptr<Dravo::Procedure::Tfsm::State> _initializeState;
};

// The battle step inside play: Entry -> Walk -> Play <-> NextEnemy; Stop on game over refuses
// every change until Retry (which enters Play).
class PuzzleSequence : public engine::Component {
public:
    using GameEnum = PuzzleSequenceEnum;
    using Sequence = Dravo::Procedure::Sequence<lang::Object, lang::Object>;

    // Entry, Walk and NextEnemy do not lift a refusal, so after a game over they have no effect
    // until Retry.
    void Entry() { Change(GameEnum::Entry); }
    void Walk() { Change(GameEnum::Walk); }
    void NextEnemy() { Change(GameEnum::NextEnemy); }
    // Enters Stop even when the present state refuses changes.
    void GameOver();
    void Retry();
    // True in every state but Stop, and before the first change.
    bool IsGamingState() const { return !IsCurrentState(GameEnum::Stop); }
    bool IsWalkingState() const { return IsCurrentState(GameEnum::Walk); }
    bool IsNextEnemyState() const { return IsCurrentState(GameEnum::NextEnemy); }
    bool IsCurrentState(GameEnum state) const { return _tfsm && _tfsm->IsCurrentState(state); }

    // Needs Awake first, as do the four accessors after it.
    Sequence& StopState() { return _stopState->Sequence(); }
    Sequence& EntryState() { return _entryState->Sequence(); }
    Sequence& WalkState() { return _walkState->Sequence(); }
    Sequence& PlayState() { return _playState->Sequence(); }
    Sequence& NextEnemyState() { return _nextEnemyState->Sequence(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Change(GameEnum state);

    // Null until Awake; Change and IsCurrentState test for that.
    std::unique_ptr<Dravo::Procedure::Tfsm> _tfsm;
    std::shared_ptr<Dravo::Procedure::Tfsm::State> _stopState;
    std::shared_ptr<Dravo::Procedure::Tfsm::State> _entryState;
    std::shared_ptr<Dravo::Procedure::Tfsm::State> _walkState;
    std::shared_ptr<Dravo::Procedure::Tfsm::State> _playState;
    std::shared_ptr<Dravo::Procedure::Tfsm::State> _nextEnemyState;
};

}  // namespace Puzzle::Scripts
