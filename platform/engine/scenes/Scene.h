#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A value naming one scene of the running engine. A scene once made keeps its handle, name and
// path after it has been unloaded (isLoaded() is then false and it has no objects), so a
// recorded scene can be compared with the one an event carries. The default value names none.
class Scene {
public:
    Scene() = default;

    std::int32_t handle() const { return handle_; }
    bool IsValid() const;
    const std::string& name() const;
    const std::string& path() const;
    bool isLoaded() const;
    std::int32_t rootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;

    friend bool operator==(Scene, Scene) = default;

private:
    friend class GameObject;
    friend class SceneManager;
    explicit Scene(std::int32_t handle) : handle_(handle) {}

    std::int32_t handle_ = 0;
};

}  // namespace engine
