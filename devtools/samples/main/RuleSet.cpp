/*
 * Finds the sample game and a clear rule on waking, and registers the rule as work of the game's
 * Gaming state.
 */
#include "devtools/samples/main/RuleSet.h"

#include "devtools/samples/main/GameSequence.h"
#include "devtools/samples/main/IRule.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/rx/operators/AsUnitObservable.h"
#include "platform/rx/operators/First.h"

namespace Tutorial::Step2_Main_functions::GameSequence::Rule {

void RuleSet::Awake() {
    auto* game = engine::FindObjectOfType<GameSequence>();
    IRule* rule = nullptr;
    // The first component that implements IRule is taken; Prioritize is not consulted.
    if (engine::GameObject* carrier = _rule.Get())
        for (const auto& component : carrier->components())
            if ((rule = dynamic_cast<IRule*>(component.get())) != nullptr) break;
    if (game == nullptr || rule == nullptr) {
        engine::Debug::LogError(MissingRule);
        return;
    }
    // First ends the rule's stream at its first event, which lets Gaming finish.
    game->GamingState().Do().Recieve([rule](const lang::Object&) { return rule->ClearEvent().First(); }).AddTo(*this);
}

}  // namespace Tutorial::Step2_Main_functions::GameSequence::Rule
