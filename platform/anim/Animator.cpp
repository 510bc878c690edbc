/*
 * Runs layered state machines and calls the behaviours attached to their states and machines.
 * SetController turns the shared definition into a Runtime for this animator, with names resolved
 * to indices. The parameter setters and CrossFadeInFixedTime only record requests; Step acts on
 * them. For each layer it enters the default state or advances time, takes at most one transition,
 * applies a pending cross-fade and then makes the update calls. Behaviours may call back into the
 * animator, so Step holds its own reference to the Runtime and stops once the animator has been
 * given another.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/engine/Time.h"
#include "platform/engine/log/Debug.h"

namespace anim {

using Behaviour = std::unique_ptr<StateMachineBehaviour>;

// One controller as this animator plays it. Machines, states and transitions refer to each other
// by index within their layer; the indices stay valid because SetController adds nothing after the
// build.
struct Animator::Runtime {
    struct Machine {
        std::string Path;
        std::int32_t Hash = 0;
        // -1 marks the layer's root machine and ends every walk up the parents.
        int Parent = -1;
        std::vector<Behaviour> Behaviours;
    };
    struct State {
        AnimatorStateInfo Info;
        std::string Path;
        // Index of the machine that directly holds the state; outer machines are reached through
        // Parent.
        int Machine = 0;
        std::vector<Behaviour> Behaviours;
    };
    struct Transition {
        int From = -1;  // any state
        int To = 0;
        std::vector<AnimatorCondition> Conditions;
        bool HasExitTime = false;
        float ExitTime = 1;
    };
    struct Layer {
        std::vector<Machine> Machines;
        std::vector<State> States;
        std::vector<Transition> Transitions;
        // Stays -1 in a layer without states, which Step then skips.
        int Default = -1;
        // -1 until the first step enters the default state.
        int Current = -1;
        bool IKPass = false;
    };
    struct Parameter {
        std::string Name;
        AnimatorControllerParameterType Type;
        // Holds a flag's value or whether a trigger is set.
        bool Value = false;
    };

    std::vector<Layer> Layers;
    std::vector<Parameter> Parameters;

    // Names are compared exactly, and the first of two equal names wins.
    Parameter* Find(std::string_view name) {
        for (auto& parameter : Parameters)
            if (parameter.Name == name) return &parameter;
        return nullptr;
    }
};

namespace {

using Runtime = Animator::Runtime;

// Makes a new set of behaviours for this animator. An empty factory or a null result is left out
// with a warning, so the loops that call behaviours need no null check.
std::vector<Behaviour> Instances(const std::vector<BehaviourFactory>& factories, const std::string& where) {
    std::vector<Behaviour> made;
    for (const auto& factory : factories) {
        Behaviour behaviour = factory ? factory() : nullptr;
        if (behaviour) {
            made.push_back(std::move(behaviour));
        } else {
            engine::Debug::LogWarning("Animator: a behaviour of '" + where + "' could not be made");
        }
    }
    return made;
}

// Flattens the machine tree depth first, each machine before its children, so the root has index
// 0. Paths grow with dots: in the layer "Base", the machine "Move" with the state "Run" gives
// "Base.Move.Run".
void AddMachine(Runtime::Layer& layer, const AnimatorStateMachine& definition, int parent, std::string path) {
    const int index = static_cast<int>(layer.Machines.size());
    layer.Machines.push_back({path, StringToHash(path), parent, Instances(definition.Behaviours, path)});
    for (const AnimatorState& state : definition.States) {
        Runtime::State made;
        made.Path = path + "." + state.Name;
        made.Info.fullPathHash = StringToHash(made.Path);
        made.Info.shortNameHash = StringToHash(state.Name);
        made.Info.length = state.Length;
        made.Info.speed = state.Speed;
        made.Info.loop = state.Loop;
        made.Machine = index;
        made.Behaviours = Instances(state.Behaviours, made.Path);
        layer.States.push_back(std::move(made));
    }
    for (const AnimatorStateMachine& child : definition.StateMachines)
        AddMachine(layer, child, index, path + "." + child.Name);
}

// Expects the full path, layer name included; a short name such as "Run" is not found and gives
// -1.
int StateIndex(const Runtime::Layer& layer, const std::string& path) {
    for (std::size_t i = 0; i < layer.States.size(); ++i)
        if (layer.States[i].Path == path) return static_cast<int>(i);
    return -1;
}

// The machines holding a state, the root first.
std::vector<int> Chain(const Runtime::Layer& layer, int state) {
    // Collected from the inside out and then reversed. For "Base.Move.Run" the walk finds Move,
    // then Base, and the result is Base, Move.
    std::vector<int> chain;
    for (int machine = layer.States[state].Machine; machine >= 0; machine = layer.Machines[machine].Parent)
        chain.push_back(machine);
    std::reverse(chain.begin(), chain.end());
    return chain;
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// A behaviour's failure is the content's: logged, and the animator goes on.
template <class F>
void Guarded(F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
    } catch (...) {
        engine::Debug::LogError("Animator: a behaviour failed");
    }
}

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // The old state and parameter values go with the old Runtime. A step in progress keeps its own
    // reference, so the behaviour that called this is not destroyed during its call.
    runtime_.reset();
    if (!controller_) return;
    auto runtime = std::make_shared<Runtime>();
    // Only flags take their default from the controller; triggers start unset.
    for (const auto& parameter : controller_->Parameters)
        runtime->Parameters.push_back({parameter.Name, parameter.Type,
                                       parameter.Type == AnimatorControllerParameterType::Bool && parameter.DefaultBool});
    for (const AnimatorControllerLayer& definition : controller_->Layers) {
        Runtime::Layer layer;
        layer.IKPass = definition.IKPass;
        AddMachine(layer, definition.StateMachine, -1, definition.Name);
        layer.Default = StateIndex(layer, definition.DefaultState);
        // An unknown default falls back to the first state in flattened order. With no states at
        // all, Default stays -1.
        if (layer.Default < 0 && !layer.States.empty()) {
            engine::Debug::LogWarning("Animator: no state '" + definition.DefaultState + "'; the layer starts in '" +
                                      layer.States.front().Path + "'");
            layer.Default = 0;
        }
        for (const AnimatorStateTransition& transition : definition.Transitions) {
            const int from = transition.From.empty() ? -1 : StateIndex(layer, transition.From);
            const int to = StateIndex(layer, transition.To);
            // An unknown From also gives -1, the index that means any state. Without the second
            // test, a misspelt source would turn into a transition from everywhere.
            if (to < 0 || (from < 0 && !transition.From.empty())) {
                engine::Debug::LogWarning("Animator: the transition '" + transition.From + "' -> '" + transition.To +
                                          "' names no state and is left out");
                continue;
            }
            layer.Transitions.push_back(
                {from, to, transition.Conditions, transition.HasExitTime, transition.ExitTime});
        }
        runtime->Layers.push_back(std::move(layer));
    }
    // Stored only when complete, so factories called during the build find the animator without a
    // runtime.
    runtime_ = std::move(runtime);
}

void Animator::SetTrigger(std::string_view name) {
    auto* parameter = runtime_ ? runtime_->Find(name) : nullptr;
    if (parameter == nullptr || parameter->Type != AnimatorControllerParameterType::Trigger) {
        engine::Debug::LogWarning("Animator: no trigger '" + std::string(name) + "'");
        return;
    }
    // Stays set across steps until a transition that requires it is taken or ResetTrigger clears
    // it.
    parameter->Value = true;
}

void Animator::ResetTrigger(std::string_view name) {
    auto* parameter = runtime_ ? runtime_->Find(name) : nullptr;
    if (parameter == nullptr || parameter->Type != AnimatorControllerParameterType::Trigger) {
        engine::Debug::LogWarning("Animator: no trigger '" + std::string(name) + "'");
        return;
    }
    parameter->Value = false;
}

void Animator::SetBool(std::string_view name, bool value) {
    auto* parameter = runtime_ ? runtime_->Find(name) : nullptr;
    if (parameter == nullptr || parameter->Type != AnimatorControllerParameterType::Bool) {
        engine::Debug::LogWarning("Animator: no flag '" + std::string(name) + "'");
        return;
    }
    parameter->Value = value;
}

bool Animator::GetBool(std::string_view name) const {
    auto* parameter = runtime_ ? runtime_->Find(name) : nullptr;
    // A missing flag, a trigger of that name and a missing controller all give a warning and
    // false.
    if (parameter == nullptr || parameter->Type != AnimatorControllerParameterType::Bool) {
        engine::Debug::LogWarning("Animator: no flag '" + std::string(name) + "'");
        return false;
    }
    return parameter->Value;
}

int Animator::layerCount() const { return runtime_ ? static_cast<int>(runtime_->Layers.size()) : 0; }

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    if (!runtime_ || layerIndex < 0 || layerIndex >= layerCount()) return {};
    const auto& layer = runtime_->Layers[layerIndex];
    // Before the first step the layer has no current state, and the caller gets a default info, as
    // for a bad index.
    return layer.Current < 0 ? AnimatorStateInfo{} : layer.States[layer.Current].Info;
}

// Lists, layer by layer, the behaviours of the states and then those of the machines. The Runtime
// owns them, so the pointers must not be kept past a change of controller.
std::vector<StateMachineBehaviour*> Animator::Behaviours() const {
    std::vector<StateMachineBehaviour*> all;
    if (!runtime_) return all;
    for (const auto& layer : runtime_->Layers) {
        for (const auto& state : layer.States)
            for (const auto& behaviour : state.Behaviours) all.push_back(behaviour.get());
        for (const auto& machine : layer.Machines)
            for (const auto& behaviour : machine.Behaviours) all.push_back(behaviour.get());
    }
    return all;
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer) {
    // Only the latest request is kept; a second call before the next step replaces the first. The
    // name is not checked until Step applies it.
    pendingCrossFade_ = CrossFade{std::string(stateName), fixedTransitionDuration, layer};
    lastCrossFade_ = pendingCrossFade_;
}

// A speed of 0 stops the clock of states with a positive length, but transitions and behaviour
// calls still run.
void Animator::Update() { Step(engine::Time::deltaTime() * speed_); }

void Animator::Step(float delta) {
    // A behaviour may give the animator another controller: the step ends with the old one.
    const std::shared_ptr<Runtime> runtime = runtime_;
    if (!runtime) return;
    // SetController builds a new Runtime even for the same controller, so comparing pointers
    // detects each change.
    auto live = [&] { return runtime_ == runtime; };
    using StateCall = void (StateMachineBehaviour::*)(Animator&, const AnimatorStateInfo&, int);
    for (int index = 0; index < static_cast<int>(runtime->Layers.size()) && live(); ++index) {
        auto& layer = runtime->Layers[index];
        if (layer.Default < 0) continue;
        // The state's own behaviours, then those of its machines, innermost first.
        auto stateCall = [&](int state, StateCall call) {
            // Copied once, so all behaviours in this round are given the same values.
            const AnimatorStateInfo info = layer.States[state].Info;
            for (auto& behaviour : layer.States[state].Behaviours)
                Guarded([&] { ((*behaviour).*call)(*this, info, index); });
            for (int machine = layer.States[state].Machine; machine >= 0; machine = layer.Machines[machine].Parent)
                for (auto& behaviour : layer.Machines[machine].Behaviours)
                    Guarded([&] { ((*behaviour).*call)(*this, info, index); });
        };
        // Moves the layer to another state. The order is state exit, machine exits from the inside
        // out, machine entries from the outside in, then state entry. Going from a state in Base,
        // Move to one in Base, Jump exits Move and enters Jump, while Base, being in both chains,
        // gets no call.
        auto enter = [&](int from, int to) {
            // On the first entry the root counts as already entered, so its behaviours get no
            // OnStateMachineEnter; nested machines on the way to the default state do.
            const std::vector<int> left = from < 0 ? std::vector<int>{0} : Chain(layer, from);
            const std::vector<int> entered = Chain(layer, to);
            if (from >= 0) stateCall(from, &StateMachineBehaviour::OnStateExit);
            for (auto machine = left.rbegin(); machine != left.rend(); ++machine) {
                if (Contains(entered, *machine)) continue;
                for (auto& behaviour : layer.Machines[*machine].Behaviours)
                    Guarded([&] { behaviour->OnStateMachineExit(*this, layer.Machines[*machine].Hash); });
            }
            for (const int machine : entered) {
                if (Contains(left, machine)) continue;
                for (auto& behaviour : layer.Machines[machine].Behaviours)
                    Guarded([&] { behaviour->OnStateMachineEnter(*this, layer.Machines[machine].Hash); });
            }
            // Changed only now, so a behaviour that asks for the current state during the exit
            // calls still sees the old one.
            layer.Current = to;
            // The state keeps its time from an earlier visit, which would let exit times pass too
            // early.
            layer.States[to].Info.normalizedTime = 0;
            stateCall(to, &StateMachineBehaviour::OnStateEnter);
        };

        if (layer.Current < 0) {
            // No transition is looked at in this step; the first check comes in the next one.
            enter(-1, layer.Default);
        } else {
            auto& info = layer.States[layer.Current].Info;
            // Time is counted in lengths of the state: 0.5 seconds at speed 1 in a state of length
            // 2 adds 0.25. A state without length gains a full 1 per step, which avoids a division
            // by zero. The value is not wrapped and goes on past 1.
            info.normalizedTime += info.length > 0 ? delta * info.speed / info.length : 1.0f;
            // Transitions are tried in the controller's order, and the first that qualifies wins.
            for (const auto& transition : layer.Transitions) {
                // A transition from any state is skipped when its target is already current, or it
                // would restart that state on each step while its conditions hold. One with a
                // named source may lead back to itself.
                if (transition.From >= 0 ? transition.From != layer.Current : transition.To == layer.Current) continue;
                if (transition.HasExitTime && info.normalizedTime < transition.ExitTime) continue;
                // With no conditions this is true, so such a transition depends on its exit time
                // alone, or fires at once without one.
                const bool holds = std::all_of(
                    transition.Conditions.begin(), transition.Conditions.end(), [&](const AnimatorCondition& c) {
                        const auto* parameter = runtime->Find(c.Parameter);
                        // An unknown parameter fails the condition even for IfNot. This also
                        // ensures that Find below returns a parameter for every condition.
                        if (parameter == nullptr) return false;
                        return c.Mode == AnimatorConditionMode::IfNot ? !parameter->Value : parameter->Value;
                    });
                if (!holds) continue;
                // Triggers are used up only by the transition taken, and before enter runs, so a
                // trigger that a behaviour sets during the change is kept for a later step.
                for (const auto& condition : transition.Conditions)
                    if (condition.Mode == AnimatorConditionMode::Trigger) runtime->Find(condition.Parameter)->Value = false;
                enter(layer.Current, transition.To);
                // Leaving the loop limits the layer to one transition a step; info also still
                // refers to the state just left.
                break;
            }
        }
        if (!live()) return;
        // A negative layer in the request means the first layer. The request is applied after the
        // transitions, so it has the last word when both happen in one step.
        if (pendingCrossFade_ && (pendingCrossFade_->Layer < 0 ? index == 0 : pendingCrossFade_->Layer == index)) {
            // Cleared before enter runs, so a cross-fade requested by a behaviour during the
            // change stays pending.
            const CrossFade fade = *std::exchange(pendingCrossFade_, std::nullopt);
            int to = -1;
            // The first state whose info accepts the name is taken, in flattened order.
            for (int state = 0; state < static_cast<int>(layer.States.size()) && to < 0; ++state)
                if (layer.States[state].Info.IsName(fade.StateName)) to = state;
            if (to < 0) {
                engine::Debug::LogWarning("Animator: no state '" + fade.StateName + "' to cross-fade to");
            } else {
                // The change is immediate; the duration plays no part here. Fading to the current
                // state exits and enters it again with its time at 0, without machine calls.
                enter(layer.Current, to);
                if (!live()) return;
            }
        }
        // Also runs in the step that entered the state, so OnStateEnter is followed by an update
        // at once.
        stateCall(layer.Current, &StateMachineBehaviour::OnStateUpdate);
        // Each call may replace the controller, so live is checked again before the next kind of
        // call.
        if (applyRootMotion_ && live()) stateCall(layer.Current, &StateMachineBehaviour::OnStateMove);
        if (layer.IKPass && live()) stateCall(layer.Current, &StateMachineBehaviour::OnStateIK);
    }
}

}  // namespace anim
