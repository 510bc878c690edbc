#pragma once

#include <array>
#include <memory>

#include "framework/core/fsm/Tfsm.h"
#include "framework/core/reflection/EnumEntry.h"
#include "platform/engine/objects/Component.h"

namespace Tutorial::Step2_Main_functions::GameSequence {

enum class GameEnum { Start = 0, Gaming = 1, Restart = 2, GameOver = 3, Result = 4 };
constexpr std::array<Dravo::EnumEntry<GameEnum>, 5> EnumEntries(GameEnum) {
    return {{{GameEnum::Start, "Start"},
             {GameEnum::Gaming, "Gaming"},
             {GameEnum::Restart, "Restart"},
             {GameEnum::GameOver, "GameOver"},
             {GameEnum::Result, "Result"}}};
}

// The sample game's state machine (not the battle's): Start runs into Gaming, and Gaming's end
// into Result. Restart, GameOver and Result lock further changes until a navigation to a stage
// scene (none in this game). Every navigation event restarts it at Start while changes are
// allowed. Other components register their work on the states' sequences.
class GameSequence : public engine::Component {
public:
    using StateSequence = Dravo::Procedure::Sequence<lang::Object, lang::Object>;

    StateSequence& StartState() { return start_->Sequence(); }
    StateSequence& GamingState() { return gaming_->Sequence(); }
    StateSequence& RestartState() { return restart_->Sequence(); }
    StateSequence& GameOverState() { return gameOver_->Sequence(); }
    StateSequence& ResultState() { return result_->Sequence(); }

    void GameOver() { Change(GameEnum::GameOver); }
    void Restart() { Change(GameEnum::Restart); }

    // Null before the component wakes.
    const Dravo::Procedure::Tfsm* Machine() const { return tfsm_.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Change(GameEnum state);

    // Made with the component, so that a rule may register on them whichever wakes first.
    std::shared_ptr<Dravo::Procedure::Tfsm::State> start_ = std::make_shared<Dravo::Procedure::Tfsm::State>(false);
    std::shared_ptr<Dravo::Procedure::Tfsm::State> gaming_ = std::make_shared<Dravo::Procedure::Tfsm::State>(false);
    std::shared_ptr<Dravo::Procedure::Tfsm::State> restart_ = std::make_shared<Dravo::Procedure::Tfsm::State>(true);
    std::shared_ptr<Dravo::Procedure::Tfsm::State> gameOver_ = std::make_shared<Dravo::Procedure::Tfsm::State>(true);
    std::shared_ptr<Dravo::Procedure::Tfsm::State> result_ = std::make_shared<Dravo::Procedure::Tfsm::State>(true);
    std::unique_ptr<Dravo::Procedure::Tfsm> tfsm_;
};

}  // namespace Tutorial::Step2_Main_functions::GameSequence
