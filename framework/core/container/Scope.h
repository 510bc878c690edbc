#pragma once

namespace Dravo::Di {

class BaseManager;
class LiveActiveScene;
class LiveNextActiveScene;

// The lifetime choices a manager makes in SetupLifeCycle. Without a choice, a manager made by
// the container lives under the persistent root, that is, as long as the process.
class Scope {
public:
    explicit Scope(BaseManager& baseManager) : baseManager_(baseManager) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    // Ties the manager to the scene active when the lifetime component starts (the next frame's
    // start step). Reuses the component already on the manager's object; null when the object
    // refuses it (it is being destroyed).
    Di::LiveActiveScene* LiveActiveScene();
    // Ties the manager to the scene after the next one.
    Di::LiveNextActiveScene* LiveNextActiveScene();
    // Puts the manager's object under the persistent root.
    void DontDestroy();

private:
    BaseManager& baseManager_;
};

}  // namespace Dravo::Di
