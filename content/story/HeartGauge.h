#pragma once

#include <memory>
#include <string_view>

namespace anim {
struct AnimatorController;
}
namespace engine {
class GameObject;
}

namespace Content::Scenario::HeartGauge {

// The heart gauge of the club scenario ("SelvoraHeartGauge", hidden at first) under `parent`:
// the contribution gauge "Point" and the affection gauge "Love", each a fill, a percent label and
// an animator, the story step's title and the action counter.
engine::GameObject& Place(engine::GameObject& parent);

// A gauge's animator controller: the triggers "Start", "Get" and "Full" and the flag "IsOver";
// "Get" and "Full" come to rest in `rest` (the gauge's own resting state, a full path), "Start"
// in "Base Layer.Normal". The gauge's state observer sits on the root state machine.
std::shared_ptr<const anim::AnimatorController> Controller(std::string_view rest);

}  // namespace Content::Scenario::HeartGauge
