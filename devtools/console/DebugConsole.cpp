/*
 * Makes sure the UI has something to receive input. InstallBindings listens to the scene flow's
 * MovedBefore event, and at each one CreateEventSystem looks for an event system and an input
 * module and adds what is absent.
 */
#include "devtools/console/DebugConsole.h"

#include "framework/core/container/Container.h"
#include "framework/core/container/DiExtends.h"
#include "framework/core/scene/SceneFlow.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/StandaloneInputModule.h"

namespace Dravo::Debugger {

void DebugConsole::Initialize() { (void)Di::Container::BindToManager<DebugConsole>(); }

void DebugConsole::InstallBindings(Di::ModuleInject& inject) {
    BaseManager::InstallBindings(inject);
    // For the life of the process: the manager lives as long as the scene flow it listens to.
    auto& flow = Di::DiExtends::GetManager<Procedure::Scene::SceneFlow>(*this);
    flow.NavigationService().MovedBefore().AsObservable().Subscribe([this](const auto&) { CreateEventSystem(); })
        .AddTo(*this);
}

void DebugConsole::CreateEventSystem() {
    // The flag makes the search include inactive objects, so one that is only switched off does
    // not lead to a second.
    const bool hasEventSystem = engine::FindObjectOfType<ui::EventSystem>(true) != nullptr;
    const bool hasInputModule = engine::FindObjectOfType<ui::StandaloneInputModule>(true) != nullptr;
    if (hasEventSystem && hasInputModule) return;
    engine::GameObject& made = engine::GameObject::Create("EventSystem");
    defaultEventSystem_ = &made;
    // Each part is added only if it was not found: with an event system but no input module, the
    // new object carries the module alone.
    if (!hasEventSystem) made.AddComponent<ui::EventSystem>();
    if (!hasInputModule) made.AddComponent<ui::StandaloneInputModule>();
}

}  // namespace Dravo::Debugger
