#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/engine/objects/Component.h"

namespace anim {

// Plays a controller's state machines, headless: nothing is posed, only states, their times and
// their behaviours run. It steps in its Update by the frame's scaled delta times `speed`: the
// first step of a layer enters its default state at time 0; each later step advances the
// normalized time by delta * state speed / length, takes at most one transition and then runs
// the current state's update, move and IK callbacks (see StateMachineBehaviour for the order).
// Its state is kept while its object is inactive.
class Animator : public engine::Component {
public:
    Animator();
    ~Animator() override;

    // Instances the controller's behaviours anew and restarts every layer; paths that name no
    // state are logged and their transitions left out. Null stops the animator.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    bool applyRootMotion() const { return applyRootMotion_; }
    void SetApplyRootMotion(bool apply) { applyRootMotion_ = apply; }

    // A trigger stays set until a transition takes it or it is reset. Unknown names and a
    // parameter of the other kind are logged.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    // False, logged, for an unknown name.
    bool GetBool(std::string_view name) const;

    // A cross-fade to a state (its name or full path) timed in seconds of fixed time, on one layer
    // (-1: the first). Nothing is posed here, so nothing is blended: the state is entered at the
    // layer's next step, after that step's own transition; a name the layer lacks is logged then
    // and dropped. A later request before that step replaces the earlier one.
    struct CrossFade {
        std::string StateName;
        float FixedTransitionDuration = 0;
        int Layer = -1;
    };
    void CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer = -1);
    // The latest cross-fade asked for, kept after it has been carried out.
    const std::optional<CrossFade>& lastCrossFade() const { return lastCrossFade_; }

    int layerCount() const;
    // The layer's current state; a zero record before the layer's first step or for a layer
    // that does not exist.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;

    // The first behaviour instance of type T, on any state or state machine; null if none.
    template <class T>
    T* GetBehaviour() const {
        for (const auto& behaviour : Behaviours())
            if (auto* found = dynamic_cast<T*>(behaviour)) return found;
        return nullptr;
    }
    // Every behaviour instance of type T: the states' of each layer first, then the machines'.
    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> found;
        for (const auto& behaviour : Behaviours())
            if (auto* typed = dynamic_cast<T*>(behaviour)) found.push_back(typed);
        return found;
    }

    // Private to the animator; named here only so its source can see it.
    struct Runtime;

protected:
    void Update() override;

private:

    std::vector<StateMachineBehaviour*> Behaviours() const;
    void Step(float delta);

    std::shared_ptr<const AnimatorController> controller_;
    std::shared_ptr<Runtime> runtime_;
    float speed_ = 1;
    bool applyRootMotion_ = false;
    std::optional<CrossFade> pendingCrossFade_;
    std::optional<CrossFade> lastCrossFade_;
};

}  // namespace anim
