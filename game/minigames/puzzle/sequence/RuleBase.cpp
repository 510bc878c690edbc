/*
 * Turns battle events into the two streams that end a battle, looking up the event component when
 * each stream is asked for.
 */
#include "game/minigames/puzzle/sequence/RuleBase.h"

#include "game/minigames/puzzle/sequence/PuzzleEvent.h"

namespace Puzzle::Scripts::Rule {

rx::Observable<rx::Unit> TurnRuleBase::GameClearEvent() {
    auto* events = _puzzleEvent.Get();
    // Never neither emits nor completes, so a missing event source is not taken for a win.
    if (events == nullptr) return rx::Never<rx::Unit>();
    auto timeOut = events->TimeOutEvent.ReceiveAsObservable().Select([](const auto&) { return rx::Unit{}; });
    auto stageMax = events->StageWentMaximumEvent.ReceiveAsObservable().Select([](const auto&) { return rx::Unit{}; });
    // Take(1) completes the stream, so a later time-out cannot clear the battle twice.
    return timeOut.Merge(stageMax).Take(1);
}

rx::Observable<rx::Unit> TurnRuleBase::GameOverEvent() {
    auto* events = _puzzleEvent.Get();
    if (events == nullptr) return rx::Never<rx::Unit>();
    return events->PlayerDieEvent.ReceiveAsObservable()
        .Where([](const auto& message) {
            // A missing list counts as having no player left.
            const auto& players = message->Argument();
            return !players || !players->HasActor();
        })
        .Select([](const auto&) { return rx::Unit{}; });
}

}  // namespace Puzzle::Scripts::Rule
