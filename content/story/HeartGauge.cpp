/*
 * Builds the club scenario's heart gauge as a tree of objects and stores their references in the
 * gauge and counter components. Place makes the root, has Gauge build the point half and then the
 * love half, adds the story label and the counter's marks, and leaves the root inactive. Each half
 * has its own animator, whose state machine comes from Controller and differs only in where it
 * rests. The same three variables receive the parts of both halves, so the fields of one half must
 * be stored before the next call overwrites them.
 */
#include "content/story/HeartGauge.h"

#include <memory>
#include <string>
#include <vector>

#include "content/kit/Layout.h"
#include "game/kit/anim/StateMachineObservalbes.h"
#include "game/story/gauge/SelvoraActiveCounter.h"
#include "game/story/gauge/SelvoraHeartGauge.h"
#include "platform/anim/Animator.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"

namespace Content::Scenario::HeartGauge {

using namespace Content::Shell::Layout;
namespace Ui = Selvora::Scripts::Ui;

// "Get" and "Start" play half a second and come to rest; "Full" a little less.
std::shared_ptr<const anim::AnimatorController> Controller(std::string_view rest) {
    auto controller = std::make_shared<anim::AnimatorController>();
    controller->Name = "HeartGauge";
    using Type = anim::AnimatorControllerParameterType;
    controller->Parameters = {
        {"Start", Type::Trigger}, {"Get", Type::Trigger}, {"Full", Type::Trigger}, {"IsOver", Type::Bool}};
    anim::AnimatorControllerLayer layer;
    layer.StateMachine.Name = layer.Name;
    // States are listed by short name, while transitions use the full path, so the layer prefix is
    // cut off: "Base Layer.X" gives "X". Without a dot, find returns npos and adding 1 wraps to 0,
    // which keeps the whole string.
    const std::string restName(rest.substr(rest.find('.') + 1));
    // The rest state is added beside the four fixed ones, so `rest` has to name a different state
    // or two would share a name.
    layer.StateMachine.States = {{"Normal", 1, true, 1, {}},
                                 {"Start", 0.5f, false, 1, {}},
                                 {"Get", 0.5f, false, 1, {}},
                                 {"Full", 0.3f, false, 1, {}},
                                 {restName, 1, true, 1, {}}};
    layer.StateMachine.Behaviours = {anim::MakeBehaviour<Selvora::Scripts::Ui::StateMachineObservalbes>()};
    layer.DefaultState = "Base Layer.Normal";
    auto on = [](const char* trigger) {
        return std::vector<anim::AnimatorCondition>{{anim::AnimatorConditionMode::Trigger, trigger}};
    };
    const std::string restPath(rest);
    // The first three transitions name no source state and wait for a trigger. The last three have
    // no condition and lead from a played state back to a resting one.
    layer.Transitions = {{"", "Base Layer.Get", on("Get"), false, 1},
                         {"", "Base Layer.Start", on("Start"), false, 1},
                         {"", "Base Layer.Full", on("Full"), false, 1},
                         {"Base Layer.Get", restPath, {}, true, 1},
                         {"Base Layer.Start", "Base Layer.Normal", {}, true, 1},
                         {"Base Layer.Full", restPath, {}, true, 1}};
    controller->Layers.push_back(std::move(layer));
    return controller;
}

namespace {

// One action mark per action of a visit; the counter shows as many as the visit has.
constexpr int CounterMarks = 5;

// Hands the parts back through references because the caller stores them in differently named
// fields for each half. The fill is made before the label, so the label, as the later sibling,
// draws over it.
void Gauge(engine::GameObject& root, const char* name, engine::Vector2 position, std::string_view rest,
           anim::Animator*& animator, ui::Image*& fill, ui::RichText*& value) {
    auto& object = Child(root, name, position, {480, 80});
    animator = object.AddComponent<anim::Animator>();
    animator->SetController(Controller(rest));
    fill = Picture(object, "Fill", {0, 0}, {460, 60});
    value = Label(object, "Value", {0, 0}, {200, 60});
}

}  // namespace

engine::GameObject& Place(engine::GameObject& parent) {
    auto& root = Child(parent, "SelvoraHeartGauge", {0, 820}, {1000, 240});
    auto* gauge = root.AddComponent<Ui::SelvoraHeartGauge>();
    anim::Animator* animator = nullptr;
    ui::Image* fill = nullptr;
    ui::RichText* value = nullptr;
    Gauge(root, "Point", {-250, 40}, Ui::SelvoraHeartGauge::StateNormalPoint, animator, fill, value);
    gauge->_animatorPoint = animator;
    gauge->_imgPointGauge = fill;
    gauge->_txtPointValue = value;
    Gauge(root, "Love", {250, 40}, Ui::SelvoraHeartGauge::StateNormalLove, animator, fill, value);
    gauge->_animatorLove = animator;
    gauge->_imgLoveGauge = fill;
    gauge->_txtLoveValue = value;
    gauge->_txtStoryValue = Label(root, "Story", {0, -60}, {400, 60});
    auto& counterObject = Child(root, "Counter", {0, -110}, {600, 60});
    auto* counter = counterObject.AddComponent<Ui::SelvoraActiveCounter>();
    for (int i = 0; i < CounterMarks; ++i) {
        // Centres five marks 120 apart: i = 0 gives -240, i = 2 gives 0 and i = 4 gives 240. The
        // start value depends on CounterMarks, so change the two together.
        const float x = -240.0f + 120.0f * static_cast<float>(i);
        // Base and mark share one position and are added in the same pass, so index i means the
        // same place in both lists.
        counter->_imgBaseCounts.emplace_back(
            Picture(counterObject, "Base" + std::to_string(i), {x, 0}, {60, 60}));
        counter->_imgCounts.emplace_back(
            Picture(counterObject, "Mark" + std::to_string(i), {x, 0}, {60, 60}));
    }
    gauge->_activeCounter = counter;
    // Hidden until the club scenario opens it; the scenario scene hides it at the end.
    root.SetActive(false);
    return root;
}

}  // namespace Content::Scenario::HeartGauge
