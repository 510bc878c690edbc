/*
 * Finds a manager's hook templates by its type name and, for each, creates the instance, sorts its
 * hooks and runs them before the next template is touched. Hooks therefore see the instances of
 * earlier templates, but not those of later ones.
 */
#include "framework/core/hook/ManagerHooker.h"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/core/container/BaseManager.h"
#include "framework/core/hook/Hooker.h"
#include "framework/core/reflection/TypeName.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/resources/Resources.h"

namespace Dravo::Hook {

namespace {

std::string Renamed(std::string name) {
    static constexpr std::string_view clone = "(Clone)";
    static constexpr std::string_view hooker = "Hooker";
    // The search resumes behind the inserted text; Menu(Clone) becomes MenuHooker.
    for (std::size_t at = name.find(clone); at != std::string::npos;
         at = name.find(clone, at + hooker.size()))
        name.replace(at, clone.size(), hooker);
    return name;
}

}  // namespace

void ManagerHooker::Instantiate(Di::BaseManager& baseManager, const lang::Object& hook) {
    const std::string path = std::string(DefaultPath) + "/" + TypeName(typeid(baseManager));
    const std::vector<const engine::Template*> templates = engine::Resources::Current().LoadAll(path);
    for (const engine::Template* source : templates) {
        engine::GameObject& instance = engine::Instantiate(*source, &baseManager.transform(), true);
        instance.SetName(Renamed(instance.name()));

        std::vector<Hooker*> found = instance.GetComponentsInChildren<Hooker>(false);
        // The sort is not stable, so hooks with equal loading orders may run in any order among
        // themselves.
        std::sort(found.begin(), found.end(),
                  [](const Hooker* a, const Hooker* b) { return a->CompareTo(b) < 0; });
        // A hook may destroy another one of its template while it runs.
        const std::vector<engine::Handle<Hooker>> hooks(found.begin(), found.end());
        for (const engine::Handle<Hooker>& handle : hooks) {
            Hooker* hooker = handle.Get();
            // The handle no longer finds its hook, so it was destroyed after the list was made.
            if (hooker == nullptr) continue;
            // Read at the hook's own turn, so an earlier hook can still switch it on or off.
            if (hooker->CanLoading)
                hooker->Hook(hook, baseManager);
            else
                engine::Destroy(hooker);
        }
    }
}

}  // namespace Dravo::Hook
