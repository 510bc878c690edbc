/*
 * Connects the development tools to the engine: the console's hook templates and start-up, then
 * the test and sample scenes.
 */
#include "content/devtools/Devtools.h"

#include "content/devtools/DebugConsoleHooks.h"
#include "content/devtools/SampleScenesContent.h"
#include "content/devtools/TestSceneContent.h"
#include "devtools/console/DebugConsole.h"
#include "platform/engine/Engine.h"

namespace Content::Devtools {

void Register(engine::Engine& engine) {
    RegisterDebugConsoleHooks(engine.Resources());
    // Hands over the function without calling it; the engine runs it in the AfterSceneLoad phase,
    // after the hook templates above are registered.
    engine.AddInitializer(engine::InitializerPhase::AfterSceneLoad, &Dravo::Debugger::DebugConsole::Initialize);
    RegisterTestScene(engine);
    RegisterSampleScenes(engine);
}

}  // namespace Content::Devtools
