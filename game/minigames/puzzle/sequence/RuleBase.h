#pragma once

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/Rx.h"

namespace Puzzle::Scripts {
class PuzzleEvent;
}

namespace Puzzle::Scripts::Rule {

// What ends a battle: cleared or lost.
class RuleBase : public engine::Component {
public:
    virtual rx::Observable<rx::Unit> GameClearEvent() = 0;
    virtual rx::Observable<rx::Unit> GameOverEvent() = 0;
};

// Cleared by whichever comes first of the first TimeOut and the first StageWentMaximum:
//   TimeOut          : ---t----t--
//   StageWentMaximum : -----s-----
//   GameClearEvent   : ---u|
// Lost on each PlayerDie whose list has no current player left.
class TurnRuleBase : public RuleBase {
public:
    engine::Handle<PuzzleEvent> _puzzleEvent;

    rx::Observable<rx::Unit> GameClearEvent() override;
    rx::Observable<rx::Unit> GameOverEvent() override;
};

// Holds the scene's rule; nothing reads it.
class RuleSet : public engine::Component {
public:
    engine::Handle<RuleBase> _rule;
};

}  // namespace Puzzle::Scripts::Rule
