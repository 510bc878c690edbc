#pragma once

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"

namespace Tutorial::Step2_Main_functions::GameSequence::Rule {

// Plugs the clear rule carried by `_rule` into the scene's sample game: its Gaming state lasts
// until the rule fires.
class RuleSet : public engine::Component {
public:
    static constexpr const char* MissingRule = "ルールがセットされていません";

    // Set by the content.
    void SetRule(engine::GameObject* rule) { _rule = rule; }

protected:
    void Awake() override;

private:
    engine::Handle<engine::GameObject> _rule;
};

}  // namespace Tutorial::Step2_Main_functions::GameSequence::Rule
