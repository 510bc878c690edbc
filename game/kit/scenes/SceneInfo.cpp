/*
 * Translates between scene enumeration values and scene paths, and starts scene changes from them.
 * The path table is built once from the short names, and lookups in both directions, comparisons
 * and moves all read it, so the order of the short names must match the enumeration's numbers. The
 * stage functions share the same two templates over an empty table.
 */
#include "game/kit/scenes/SceneInfo.h"

#include <utility>

#include "framework/core/container/DiExtends.h"
#include "framework/core/scene/SceneFlow.h"
#include "platform/engine/scenes/Scene.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/lang/Exceptions.h"

namespace {

template <class Enum, std::size_t N>
const std::string& At(const std::array<std::string, N>& names, Enum value) {
    // The signed value is tested for negatives before the cast to an unsigned size. The -1 that
    // Find returns for unknown text therefore throws here.
    const auto index = static_cast<std::int32_t>(value);
    if (index < 0 || static_cast<std::size_t>(index) >= N) throw lang::IndexOutOfRangeException();
    return names[static_cast<std::size_t>(index)];
}

template <class Enum, std::size_t N>
Enum Find(const std::array<std::string, N>& names, std::optional<std::string_view> text) {
    if (text) {
        for (std::size_t i = 0; i < N; ++i)
            if (names[i] == *text) return static_cast<Enum>(i);
    }
    // The enumerations have a fixed underlying type, so -1 is a valid value although no enumerator
    // carries it.
    return static_cast<Enum>(-1);
}

}  // namespace

const std::array<std::string, SceneInfo::SceneCount>& SceneInfo::SceneNames() {
    // Built on first use and kept for the process, so references to its strings stay valid. Value
    // 3, for example, gives Folder, then "Home", then the extension.
    static const std::array<std::string, SceneCount> names = [] {
        std::array<std::string, SceneCount> paths;
        for (std::size_t i = 0; i < SceneCount; ++i)
            paths[i] = std::string(Folder) + std::string(ShortNames[i]) + std::string(engine::SceneManager::Extension);
        return paths;
    }();
    return names;
}

const std::array<std::string, 0>& SceneInfo::StageNames() {
    static const std::array<std::string, 0> names{};
    return names;
}

const std::string& SceneInfo::SceneName(SceneEnum value) { return At(SceneNames(), value); }

std::shared_ptr<engine::AsyncOperation> SceneInfo::LoadEmptyScene() {
    return engine::SceneManager::Current().LoadSceneAsync(SceneName(SceneEnum::Selvora_Scenes__Empty),
                                                          engine::LoadSceneMode::Single);
}

void SceneInfo::Move(SceneEnum scene, lang::Object argument) {
    namespace Flow = Dravo::Procedure::Scene;
    // The name is resolved only in the Execute call, so an invalid scene value throws before any
    // navigation starts.
    auto& navigation = Dravo::Di::DiExtends::GetManager<Flow::SceneFlow>(nullptr).NavigationService();
    navigation.Navigator().MoveNavigate.Execute(SceneName(scene), std::move(argument),
                                                Flow::NavigateOption::UnloadThis);
}

SceneInfo::SceneEnum SceneInfo::ToScene(std::optional<std::string_view> text) {
    return Find<SceneEnum>(SceneNames(), text);
}

bool SceneInfo::IsEqualScene(SceneEnum value, const engine::Scene& scene) { return scene.path() == SceneName(value); }

// The stage table has no entries, so every value throws, and the comparison below throws with it.
const std::string& SceneInfo::StageName(StageEnum value) { return At(StageNames(), value); }

SceneInfo::StageEnum SceneInfo::ToStageScene(std::optional<std::string_view> text) {
    // With nothing to search, the result is -1 for any text.
    return Find<StageEnum>(StageNames(), text);
}

bool SceneInfo::IsEqualStage(StageEnum value, const engine::Scene& scene) { return scene.path() == StageName(value); }
