#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/StateMachineBehaviour.h"

namespace anim {

// Makes one animator's instance of a behaviour.
using BehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

template <class T>
BehaviourFactory MakeBehaviour() {
    return [] { return std::make_unique<T>(); };
}

enum class AnimatorControllerParameterType { Bool, Trigger };

struct AnimatorControllerParameter {
    std::string Name;
    AnimatorControllerParameterType Type = AnimatorControllerParameterType::Trigger;
    bool DefaultBool = false;
};

enum class AnimatorConditionMode {
    If,       // the flag is set
    IfNot,    // the flag is not set
    Trigger,  // the trigger is set; taking the transition resets it
};

struct AnimatorCondition {
    AnimatorConditionMode Mode = AnimatorConditionMode::Trigger;
    std::string Parameter;
};

// A transition between two states of one layer, named by full path. It is taken when every
// condition holds and, with an exit time, once the source's normalized time has reached it (with
// no condition, that is the end of the state).
struct AnimatorStateTransition {
    // Empty: from any state (never into the state it would leave).
    std::string From;
    std::string To;
    std::vector<AnimatorCondition> Conditions;
    bool HasExitTime = false;
    float ExitTime = 1;
};

struct AnimatorState {
    std::string Name;
    float Length = 1;
    bool Loop = false;
    float Speed = 1;
    std::vector<BehaviourFactory> Behaviours;
};

// The root machine of a layer takes the layer's name; sub-machines add their own to the path.
struct AnimatorStateMachine {
    std::string Name;
    std::vector<AnimatorState> States;
    std::vector<AnimatorStateMachine> StateMachines;
    std::vector<BehaviourFactory> Behaviours;
};

struct AnimatorControllerLayer {
    std::string Name = "Base Layer";
    AnimatorStateMachine StateMachine;
    // Full path of the state the layer starts in.
    std::string DefaultState;
    // Looked at in this order; the first that may be taken is.
    std::vector<AnimatorStateTransition> Transitions;
    bool IKPass = false;
};

// A state-machine asset of the content, shared by every animator that plays it.
struct AnimatorController {
    std::string Name;
    std::vector<AnimatorControllerParameter> Parameters;
    std::vector<AnimatorControllerLayer> Layers;
    // The clips its states play, by name; shared with the content, which owns them.
    std::vector<std::shared_ptr<AnimationClip>> animationClips;
};

}  // namespace anim
