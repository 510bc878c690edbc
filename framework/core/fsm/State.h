#pragma once

namespace Dravo::Procedure {

// A state of an owner-driven Fsm. `Owner` is the object the state works on; it is not owned.
template <class T>
class State {
public:
    explicit State(T& owner) : Owner(&owner) {}
    virtual ~State() = default;

    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnEnd() {}

    T* Owner;
};

}  // namespace Dravo::Procedure
