/*
 * Gathers the battle's messages in one component, so that senders and listeners need to share only
 * this object. The game system publishes attacks, deaths and the time-out here, and the rules turn
 * some of them into the end of the battle. Each channel pairs an argument type with an enum key,
 * and both must match for a message to arrive.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "framework/core/event/anchor/AnchorEvent.h"
#include "framework/core/reflection/EnumEntry.h"
#include "game/minigames/puzzle/actors/ActorList.h"
#include "game/minigames/puzzle/actors/Player.h"
#include "game/minigames/puzzle/attack/Damageble.h"
#include "game/minigames/puzzle/attack/Recoverable.h"
#include "platform/engine/objects/Component.h"
#include "platform/rx/Unit.h"

namespace Puzzle::Scripts {

class IActor;

// The battle's event channels. Events of one argument type share a bus and are told apart by key.
class PuzzleEvent : public engine::Component {
public:
    // Each value is the key of one channel below, so no two channels may use the same one.
    enum class EventEnum {
        PlayerAttack = 0,
        PlayerRecovery = 1,
        PlayerObstruction = 2,
        EnemyAttack = 3,
        StageWentMaximum = 4,
        EnemyDie = 5,
        PlayerDie = 6,
        TimeOut = 7,
        Retry = 8,
        Exit = 9,
        GameOver = 10,
        GameClear = 11,
    };
    // T sets what a message carries and thereby which bus it travels on.
    template <class T>
    using Event = Dravo::Event::AnchorEvent<EventEnum, T>;

    // Shares its argument type with EnemyAttackEvent; only the key keeps a player's hit from being
    // taken for an enemy's.
    Event<std::shared_ptr<Attack::IDamageble>> PlayerAttackEvent{EventEnum::PlayerAttack};
    Event<std::shared_ptr<Attack::IRecoverable>> PlayerRecoveryEvent{EventEnum::PlayerRecovery};
    Event<std::shared_ptr<Attack::IRecoverable>> PlayerObstructionEvent{EventEnum::PlayerObstruction};
    Event<std::shared_ptr<Attack::IDamageble>> EnemyAttackEvent{EventEnum::EnemyAttack};
    Event<std::int32_t> StageWentMaximumEvent{EventEnum::StageWentMaximum};
    // One of five channels without data, the others being Retry, Exit, GameOver and GameClear.
    Event<rx::Unit> TimeOutEvent{EventEnum::TimeOut};
    // The enemy, within the delivery only: its object is on its way out.
    Event<IActor*> EnemyDieEvent{EventEnum::EnemyDie};
    // Published after the dead player has left the list, so HasActor on the argument tells whether
    // anyone is left to fight.
    Event<std::shared_ptr<ActorList<Player>>> PlayerDieEvent{EventEnum::PlayerDie};
    Event<rx::Unit> RetryEvent{EventEnum::Retry};
    Event<rx::Unit> ExitEvent{EventEnum::Exit};
    Event<rx::Unit> GameOverEvent{EventEnum::GameOver};
    Event<rx::Unit> GameClearEvent{EventEnum::GameClear};
};

// The length 12 must follow the enum when a value is added.
constexpr std::array<Dravo::EnumEntry<PuzzleEvent::EventEnum>, 12> EnumEntries(PuzzleEvent::EventEnum) {
    using E = PuzzleEvent::EventEnum;
    return {{{E::PlayerAttack, "PlayerAttack"},
             {E::PlayerRecovery, "PlayerRecovery"},
             {E::PlayerObstruction, "PlayerObstruction"},
             {E::EnemyAttack, "EnemyAttack"},
             {E::StageWentMaximum, "StageWentMaximum"},
             {E::EnemyDie, "EnemyDie"},
             {E::PlayerDie, "PlayerDie"},
             {E::TimeOut, "TimeOut"},
             {E::Retry, "Retry"},
             {E::Exit, "Exit"},
             {E::GameOver, "GameOver"},
             {E::GameClear, "GameClear"}}};
}

}  // namespace Puzzle::Scripts
