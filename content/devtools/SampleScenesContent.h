#pragma once

#include "platform/engine/objects/Component.h"

namespace engine {
class Engine;
}

namespace Content::Devtools {

// The framework's sample scenes, reached only by booting into them: the main functions (fade,
// the sample game's rule-driven states, the input guard, the scene switcher, sound and dialogs)
// and the hooked sample database.
inline constexpr const char* MainFunctionsScenePath = "Scenes/Devtools/Samples/MainFunctions.scene";
inline constexpr const char* HookScenePath = "Scenes/Devtools/Samples/Hook.scene";

// The scenes, the transition "FadeCanvas", the sample database's hook template "Hook/UserDatabase"
// (its stage table) and the console's default-items hook.
void RegisterSampleScenes(engine::Engine& engine);

// Writes the sample game's states to the log as they change, so that a run shows them.
class GameSequenceTrace : public engine::Component {
protected:
    void Start() override;
};

// The hooked database scene's controller: reads both records and the stage table, raises the
// first stage's best score and spends nothing.
class HookSampleScene : public engine::Component {
protected:
    void Start() override;
};

}  // namespace Content::Devtools
